// Basic types of the host API: vectors, handles, codes and the HUD paint record.
#pragma once

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>  // UINT, DWORD, WORD, COLORREF, HDC, HINSTANCE
#else
typedef unsigned int UINT;
typedef unsigned int DWORD;
typedef unsigned short WORD;
typedef DWORD COLORREF;  // 0x00BBGGRR
typedef void* HDC;
typedef void* HINSTANCE;
#endif

// Vector in metres or radians per second; the vessel frame is x right, y up, z forward.
typedef union {
    double data[3];
    struct {
        double x, y, z;
    };
} VECTOR3;

// Opaque handles owned by the host.
typedef void* OBJHANDLE;
typedef void* THRUSTER_HANDLE;
typedef void* THGROUP_HANDLE;
typedef void* PROPELLANT_HANDLE;
typedef void* MESHHANDLE;
typedef void* ANIMATIONCOMPONENT_HANDLE;
typedef void* FILEHANDLE;
typedef void* VISHANDLE;
typedef void* SURFHANDLE;
typedef void* PANELHANDLE;

enum THGROUP_TYPE {
    THGROUP_MAIN = 0,
    THGROUP_RETRO = 1,
    THGROUP_HOVER = 2,
    THGROUP_ATT_PITCHUP = 3,
    THGROUP_ATT_PITCHDOWN = 4,
    THGROUP_ATT_YAWLEFT = 5,
    THGROUP_ATT_YAWRIGHT = 6,
    THGROUP_ATT_BANKLEFT = 7,
    THGROUP_ATT_BANKRIGHT = 8,
    THGROUP_ATT_RIGHT = 9,
    THGROUP_ATT_LEFT = 10,
    THGROUP_ATT_UP = 11,
    THGROUP_ATT_DOWN = 12,
    THGROUP_ATT_FORWARD = 13,
    THGROUP_ATT_BACK = 14,
};

// Mesh visibility modes.
#define MESHVIS_NEVER 0x00
#define MESHVIS_EXTERNAL 0x01
#define MESHVIS_COCKPIT 0x02
#define MESHVIS_ALWAYS (MESHVIS_EXTERNAL | MESHVIS_COCKPIT)

// What the host tells a vessel about the HUD surface it draws on.
typedef struct {
    int W, H;  // surface size in pixels
    int CX, CY;  // HUD centre in pixels
    double Scale;  // pixels per degree of the HUD's angular scale
    int Markersize;  // marker size in pixels
} HUDPAINTSPEC;
