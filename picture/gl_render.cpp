#include "picture/gl_render.h"

#include <GL/osmesa.h>

#include <memory>

namespace picture {
namespace {

// Light [0..1]: every face gets the ambient part and a weak light from the
// eye, which shows the shape of the faces the sun leaves dark; a face turned
// to the sun gets the sunlight too.
constexpr GLfloat kAmbient[4] = {0.12f, 0.12f, 0.13f, 1};
constexpr GLfloat kEyeLight[4] = {0.3f, 0.3f, 0.3f, 1};
constexpr GLfloat kSunlight[4] = {0.95f, 0.95f, 0.9f, 1};
constexpr GLfloat kNoLight[4] = {0, 0, 0, 1};

struct ContextDeleter {
    void operator()(osmesa_context* c) const { OSMesaDestroyContext(c); }
};

void SetLight(GLenum light, const GLfloat direction[4], const GLfloat colour[4]) {
    glEnable(light);
    glLightfv(light, GL_POSITION, direction);
    glLightfv(light, GL_AMBIENT, kNoLight);
    glLightfv(light, GL_DIFFUSE, colour);
    glLightfv(light, GL_SPECULAR, kNoLight);
}

// The eye light is set in eye space, the sun under the view matrix: a
// direction (w = 0) in the vessel's frame, towards the sun.
void SetLights(const Scene& scene, const Camera& camera) {
    glEnable(GL_LIGHTING);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kAmbient);
    // Thin panels are seen from both sides: each side is lit by its own normal.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat towards_eye[4] = {0, 0, 1, 0};
    SetLight(GL_LIGHT1, towards_eye, kEyeLight);
    glLoadMatrixd(camera.view_matrix().data());
    if (scene.sun_dir.x == 0 && scene.sun_dir.y == 0 && scene.sun_dir.z == 0) return;  // no sun: ambient only
    const GLfloat towards_sun[4] = {GLfloat(scene.sun_dir.x), GLfloat(scene.sun_dir.y), GLfloat(scene.sun_dir.z), 0};
    SetLight(GL_LIGHT0, towards_sun, kSunlight);
}

// Behind the vessel a dark sky, lighter at the top, so that its dark faces
// still show their outline against it.
void DrawSky() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);
    glBegin(GL_QUADS);
    glColor3fv(kSkyTop);
    glVertex2f(-1, 1);
    glVertex2f(1, 1);
    glColor3fv(kSkyBottom);
    glVertex2f(1, -1);
    glVertex2f(-1, -1);
    glEnd();
}

}  // namespace

bool RenderScene(const Scene& scene, const Camera& camera, std::vector<std::uint32_t>& pixels, std::string& error) {
    const int w = camera.width, h = camera.height;
    // BGRA bytes are the word 0xAARRGGBB on a little-endian machine.
    std::unique_ptr<osmesa_context, ContextDeleter> context(OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr));
    if (!context) {
        error = "cannot make an off-screen OpenGL context (OSMesa)";
        return false;
    }
    pixels.assign(std::size_t(w) * std::size_t(h), kBackground);
    if (!OSMesaMakeCurrent(context.get(), pixels.data(), GL_UNSIGNED_BYTE, w, h)) {
        error = "cannot draw a " + std::to_string(w) + " x " + std::to_string(h) + " picture off screen (OSMesa)";
        return false;
    }
    OSMesaPixelStore(OSMESA_Y_UP, 0);  // row 0 at the top, as the picture's

    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glShadeModel(GL_FLAT);
    // The view matrix is a reflection (see Camera::view_matrix): a triangle
    // whose corners run counter-clockwise about its normal ends up clockwise
    // on screen when that normal faces the eye.
    glFrontFace(GL_CW);
    glDisable(GL_CULL_FACE);

    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(camera.projection_matrix().data());
    SetLights(scene, camera);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);

    if (scene.triangles() > 0) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, scene.positions.data());
        glNormalPointer(GL_FLOAT, 0, scene.normals.data());
        glColorPointer(3, GL_FLOAT, 0, scene.colours.data());
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(scene.triangles() * 3));
    }
    glFinish();
    const bool drawn = glGetError() == GL_NO_ERROR;
    OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
    if (!drawn) {
        error = "OpenGL failed to draw the picture (OSMesa)";
        return false;
    }
    return true;
}

}  // namespace picture
