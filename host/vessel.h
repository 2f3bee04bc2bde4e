// The vessel interface: the operations a vessel calls on the host (VESSEL) and
// the callbacks the host calls on a vessel (VESSEL2, VESSEL3).
#pragma once

#include "host/animation.h"
#include "host/api_export.h"
#include "host/sketchpad.h"
#include "host/types.h"

// Links host and vessel module in two directions: a module calls the non-virtual VESSEL
// operations, and the host calls the virtual clbk functions that a module class overrides.
// VESSEL's one data member is the host's handle, so setters can be const and work through a const
// reference. Setup passes results from call to call: a propellant resource feeds thrusters, which
// go into groups and exhausts, and an animation needs its identifier before it can get components
// or a state.
class OAPIFUNC VESSEL {
public:
    VESSEL(OBJHANDLE hVessel, int fmodel = 1);

    OBJHANDLE GetHandle() const { return hVessel_; }

    // Physical description.
    void SetSize(double size) const;
    void SetEmptyMass(double m) const;
    void SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const;
    void SetWingAspect(double aspect) const;
    void SetWingEffectiveness(double eff) const;
    void SetCrossSections(const VECTOR3& cs) const;
    void SetRotDrag(const VECTOR3& rd) const;
    int GetFlightModel() const;
    void SetPitchMomentScale(double scale) const;
    void SetBankMomentScale(double scale) const;
    void SetPMI(const VECTOR3& pmi) const;
    void SetTrimScale(double scale) const;
    void SetCameraOffset(const VECTOR3& co) const;
    void EnableTransponder(bool enable) const;

    // Meshes.
    UINT AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs = nullptr) const;
    // idx is the number AddMesh returned and mode a set of MESHVIS_ bits; MESHVIS_ALWAYS is 1 | 2
    // = 3.
    void SetMeshVisibilityMode(UINT idx, WORD mode) const;
    MESHHANDLE GetMesh(VISHANDLE vis, UINT idx) const;

    // Propulsion.
    PROPELLANT_HANDLE CreatePropellantResource(double maxmass, double mass = -1.0, double efficiency = 1.0) const;
    THRUSTER_HANDLE CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxth0,
                                   PROPELLANT_HANDLE hp = nullptr, double isp0 = 0.0, double isp_ref = 0.0,
                                   double p_ref = 101.4e3) const;
    UINT AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, const VECTOR3& pos, const VECTOR3& dir,
                    SURFHANDLE tex = nullptr) const;
    THGROUP_HANDLE CreateThrusterGroup(THRUSTER_HANDLE* th, int nthruster, THGROUP_TYPE thgt) const;
    bool DelThrusterGroup(THGROUP_HANDLE thg, bool delth = false) const;

    // Animations.
    UINT CreateAnimation(double initial_state) const;
    // The record behind trans must outlive this call, so the animations code keeps its records in
    // globals or vessel members. parent comes from an earlier call, so a carrier is added before
    // what it carries. A component may use part of the state range: the second Magnet stage turns
    // its 90 degrees between 0.25 and 0.75.
    ANIMATIONCOMPONENT_HANDLE AddAnimationComponent(UINT anim, double state0, double state1, MGROUP_TRANSFORM* trans,
                                                    ANIMATIONCOMPONENT_HANDLE parent = nullptr) const;
    bool SetAnimation(UINT anim, double state) const;

    // Motion and frames.
    void GetAngularVel(VECTOR3& avel) const;
    void SetAngularVel(const VECTOR3& avel) const;
    void GetGlobalPos(VECTOR3& pos) const;
    void Global2Local(const VECTOR3& glob, VECTOR3& loc) const;

    // Scenario state.
    void ParseScenarioLineEx(char* line, void* status) const;
    // Takes the same kind of handle that clbkSaveState receives, so an override can call it and
    // then write its own lines.
    void SaveDefaultState(FILEHANDLE scn) const;

private:
    OBJHANDLE hVessel_;
};

// None of these callbacks is pure, so a module class overrides just those it needs. A signature
// with different parameters declares a new function instead of an override; the override keyword
// makes the compiler catch this.
class OAPIFUNC VESSEL2 : public VESSEL {
public:
    VESSEL2(OBJHANDLE hVessel, int fmodel = 1);

    virtual void clbkSetClassCaps(FILEHANDLE cfg);
    virtual void clbkSaveState(FILEHANDLE scn);
    virtual void clbkLoadStateEx(FILEHANDLE scn, void* status);
    virtual void clbkSetStateEx(const void* status);
    virtual void clbkPostCreation();
    virtual void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel);
    virtual void clbkPreStep(double simt, double simdt, double mjd);
    virtual void clbkPostStep(double simt, double simdt, double mjd);
    virtual bool clbkPlaybackEvent(double simt, double event_t, const char* event_type, const char* event);
    // vis is the handle GetMesh needs; a stored copy must be dropped in clbkVisualDestroyed.
    virtual void clbkVisualCreated(VISHANDLE vis, int refcount);
    virtual void clbkVisualDestroyed(VISHANDLE vis, int refcount);
    virtual void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hDC);
    virtual void clbkRCSMode(int mode);
    virtual void clbkADCtrlMode(DWORD mode);
    virtual void clbkHUDMode(int mode);
    virtual void clbkMFDMode(int mfd, int mode);
    virtual void clbkNavMode(int mode, bool active);
    virtual void clbkDockEvent(int dock, OBJHANDLE mate);
    virtual void clbkAnimate(double simt);
    virtual int clbkConsumeDirectKey(char* keystate);
    virtual int clbkConsumeBufferedKey(DWORD key, bool down, char* keystate);
    virtual bool clbkLoadGenericCockpit();
    virtual bool clbkLoadPanel(int id);
    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf);
    virtual bool clbkLoadVC(int id);
    virtual bool clbkVCMouseEvent(int id, int event, VECTOR3& p);
    virtual bool clbkVCRedrawEvent(int id, int event, SURFHANDLE surf);
};

// Declaring an overload here hides the VESSEL2 functions of the same name, so the using lines keep
// both forms callable. A bare nullptr as the HUD surface would be ambiguous between HDC and
// Sketchpad*.
class OAPIFUNC VESSEL3 : public VESSEL2 {
public:
    VESSEL3(OBJHANDLE hVessel, int fmodel = 1);

    using VESSEL2::clbkDrawHUD;
    using VESSEL2::clbkPanelMouseEvent;
    using VESSEL2::clbkPanelRedrawEvent;

    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my, void* context);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf, void* context);
    virtual int clbkGeneric(int msgid = 0, int prm = 0, void* context = nullptr);
    virtual bool clbkLoadPanel2D(int id, PANELHANDLE hPanel, DWORD viewW, DWORD viewH);
    // Draws the host's default HUD elements.
    virtual bool clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp);
    virtual void clbkRenderHUD(int mode, const HUDPAINTSPEC* hps, SURFHANDLE hTex);
    // mflux is input; F and pos are results written through the references.
    virtual void clbkGetRadiationForce(const VECTOR3& mflux, VECTOR3& F, VECTOR3& pos);
};
