#!/usr/bin/env python3
"""Breaks the code on purpose to find what the tests miss.

Samples single-change mutants of the given source files: an operator turned
(a comparison, && and ||, == and !=, ++ and --, a ! dropped, true and false,
return false, a break dropped, +1 and -1) or, with --numbers, one numeric
literal's last digit changed. Each mutant is built and the unit suite run on
it (the suites in the host simulator are not); a mutant that does not build
is no mutant and is not counted. Prints one line a mutant, "killed" or
"SURVIVED", and restores every file as it goes (also when stopped).

Run it in a worktree of its own, since it edits the sources it mutates:

    git worktree add --detach /tmp/mutants HEAD
    cd /tmp/mutants && cmake --preset default && cmake --build build -j
    python3 tools/mutants.py --seed 7 --count 80 sim/world/*.cpp
"""
import argparse
import os
import random
import re
import subprocess

OPERATORS = [
    (r'<=', '<'), (r'>=', '>'), (r'(?<![<>=!])<(?![<=])', '<='), (r'(?<![<>=!-])>(?![>=])', '>='),
    (r'==', '!='), (r'!=', '=='), (r'&&', '||'), (r'\|\|', '&&'), (r'\+ 1\b', '- 1'), (r'- 1\b', '+ 1'),
    (r'\btrue\b', 'false'), (r'\bfalse\b', 'true'), (r'\+\+', '--'), (r'(?<![\w)\]])!(?!=)', ''),
    (r'\bbreak;', ';'), (r'\breturn false;', 'return true;'),
]
NUMBER = r'(?<![\w.])\d+\.?\d*(?![\w.])'


def code_of(line):
    """The line without its comment, its string literals blanked."""
    code = line.split('//')[0]
    return re.sub(r'"(\\.|[^"\\])*"', lambda m: '"' + '_' * (len(m.group(0)) - 2) + '"', code)


def candidates(files, numbers):
    out = []
    for path in files:
        with open(path) as f:
            lines = f.read().split('\n')
        for i, line in enumerate(lines):
            stripped = line.strip()
            if stripped.startswith(('//', '#', '*')) or 'static_assert' in stripped:
                continue
            code = code_of(line)
            if numbers:
                for m in re.finditer(NUMBER, code):
                    digit = line[m.end() - 1]
                    out.append((path, i, m.end() - 1, m.end(), str((int(digit) + 1) % 10)))
            else:
                for pattern, replacement in OPERATORS:
                    for m in re.finditer(pattern, code):
                        out.append((path, i, m.start(), m.end(), replacement))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--count', type=int, default=50, help='mutants to build and test')
    parser.add_argument('--numbers', action='store_true', help='change numeric literals instead of operators')
    parser.add_argument('--build', default='build')
    parser.add_argument('--jobs', type=int, default=os.cpu_count())
    parser.add_argument('files', nargs='+')
    args = parser.parse_args()
    build = f'cmake --build {args.build} -j{args.jobs} >/dev/null 2>&1'
    test = f'ctest --test-dir {args.build} -LE realhost -j{args.jobs} --stop-on-failure --timeout 120 >/dev/null 2>&1'
    mutants = candidates(args.files, args.numbers)
    random.Random(args.seed).shuffle(mutants)
    tried = survived = 0
    for path, i, start, end, replacement in mutants:
        if tried == args.count:
            break
        with open(path) as f:
            original = f.read()
        lines = original.split('\n')
        before = lines[i]
        lines[i] = before[:start] + replacement + before[end:]
        try:
            with open(path, 'w') as f:
                f.write('\n'.join(lines))
            if subprocess.run(build, shell=True).returncode != 0:
                continue
            tried += 1
            killed = subprocess.run(test, shell=True).returncode != 0
            survived += not killed
            print(f"{'killed' if killed else 'SURVIVED'} {path}:{i + 1}: {before.strip()}  ->  {lines[i].strip()}",
                  flush=True)
        finally:
            with open(path, 'w') as f:
                f.write(original)
    subprocess.run(build, shell=True)
    print(f'mutants.py: {tried} mutants, {survived} survived')


if __name__ == '__main__':
    main()
