#pragma once
// The headless renderer: keeps a count of the commands handed to it and the
// last quad command, so tests can see what a node would have drawn.
#include <cstddef>

#include "engine/renderer/RenderTypes.h"

namespace engine {

class Renderer {
public:
    // Inline: every drawn node asks for it.
    static Renderer* getInstance() {
        if (!s_instance) create();
        return s_instance;
    }

    void addCommand(const QuadCommand& command);
    // As addCommand with a command of these fields (global z 0), written in
    // place: a sprite's draw, once for every sprite every frame.
    void addQuadCommand(uint32_t textureName, GLProgramState* programState, const BlendFunc& blendFunc,
                        const V3F_C4B_T2F_Quad* quads, size_t quadCount, const AffineTransform& transform) {
        ++_quadCommands;
        _quadsDrawn += quadCount;
        _last.globalZOrder = 0.f;
        _last.textureName = textureName;
        _last.programState = programState;
        _last.blendFunc = blendFunc;
        _last.quads = quads;
        _last.quadCount = quadCount;
        _last.transform = transform;
        _last.scissorEnabled = _scissorEnabled;
        _last.scissorRect = _scissorRect;
    }
    // Other drawing (primitives, custom commands): counted only.
    void addCustomCommand() { ++_customCommands; }

    size_t quadCommandCount() const { return _quadCommands; }
    size_t customCommandCount() const { return _customCommands; }
    size_t quadsDrawn() const { return _quadsDrawn; }
    // The last quad command; its quads pointer is only valid during the frame.
    const QuadCommand& lastQuadCommand() const { return _last; }

    // The clip test (screen rectangle in points); each quad command records it.
    void enableScissor(const Rect& rect);
    void disableScissor();
    bool isScissorEnabled() const { return _scissorEnabled; }
    const Rect& getScissorRect() const { return _scissorRect; }
    // The projection of the camera the running scene is seen through, set each frame.
    void setProjection(const CameraProjection& projection) { _projection = projection; }
    const CameraProjection& getProjection() const { return _projection; }
    void resetForTest();

private:
    // Makes the instance getInstance() answers (kept out of line).
    static void create();
    static inline Renderer* s_instance = nullptr;

    size_t _quadCommands = 0;
    size_t _customCommands = 0;
    size_t _quadsDrawn = 0;
    QuadCommand _last;
    bool _scissorEnabled = false;
    Rect _scissorRect;
    CameraProjection _projection;
};

}  // namespace engine
