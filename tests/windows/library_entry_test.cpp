// The library entry on load and unload: InitLib with the module's instance,
// then the exit hook that the module exports, if any, called at unload.
#include <gtest/gtest.h>

#include <string>

#include "sim/world/module_loader.h"
#include "sim/world/world.h"
#include "support/test_hooks.h"

namespace {

struct HookCase {
    const char* module_path;
    const char* expected_hook;  // null: no hook is called
};

// The real module, and test builds of it that export hooks.
constexpr HookCase kHookCases[] = {
    {VANTREL_MODULE_PATH, nullptr},
    {VT_MODULE_WITH_BOTH_HOOKS, "ExitModule"},  // "ExitModule" is looked up first
    {VT_MODULE_WITH_OPC_DLL_EXIT, "opcDLLExit"},
};

TEST(LibraryEntry, UnloadCallsTheExportedExitHookWithTheInstance) {
    sim::World& w = sim::World::get();
    for (const HookCase& c : kHookCases) {
        SCOPED_TRACE(c.module_path);
        w.log().clear();
        const std::size_t inits = vt::TestHooks().init_lib_calls().size();
        std::string error;
        auto module = sim::Module::open_fresh_copy(c.module_path, error);
        ASSERT_TRUE(module) << error;
        ASSERT_EQ(vt::TestHooks().init_lib_calls().size(), inits + 1);
        const HINSTANCE instance = module->instance();
        EXPECT_EQ(vt::TestHooks().init_lib_calls().back(), instance);
        EXPECT_EQ(w.log().calls().size(), 0u) << "a hook ran before unload";

        module.reset();
        const std::size_t exit_calls = w.log().count("ExitModule");
        const std::size_t opc_calls = w.log().count("opcDLLExit");
        if (c.expected_hook == nullptr) {
            EXPECT_EQ(exit_calls + opc_calls, 0u);
            continue;
        }
        const auto calls = w.log().of(c.expected_hook);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(exit_calls + opc_calls, 1u);
        ASSERT_EQ(calls[0].handles.size(), 1u);
        EXPECT_EQ(calls[0].handles[0], instance);
    }
    w.log().clear();
}

}  // namespace
