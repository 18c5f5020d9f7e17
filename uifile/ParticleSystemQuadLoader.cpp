#include "uifile/ParticleSystemQuadLoader.h"

#include <cstring>
#include <string_view>

#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/SpriteFrame.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Node;
using engine::ParticleSystem;

namespace {

using Setter = void (ParticleSystem::*)(float);
struct ValueAndVariance {
    const char* name;
    Setter value;
    Setter variance;
};

const ValueAndVariance kFloatVars[] = {
    {"life", &ParticleSystem::setLife, &ParticleSystem::setLifeVar},
    {"startSize", &ParticleSystem::setStartSize, &ParticleSystem::setStartSizeVar},
    {"endSize", &ParticleSystem::setEndSize, &ParticleSystem::setEndSizeVar},
    {"startSpin", &ParticleSystem::setStartSpin, &ParticleSystem::setStartSpinVar},
    {"endSpin", &ParticleSystem::setEndSpin, &ParticleSystem::setEndSpinVar},
    {"angle", &ParticleSystem::setAngle, &ParticleSystem::setAngleVar},
    {"speed", &ParticleSystem::setSpeed, &ParticleSystem::setSpeedVar},
    {"tangentialAccel", &ParticleSystem::setTangentialAccel, &ParticleSystem::setTangentialAccelVar},
    {"radialAccel", &ParticleSystem::setRadialAccel, &ParticleSystem::setRadialAccelVar},
    {"startRadius", &ParticleSystem::setStartRadius, &ParticleSystem::setStartRadiusVar},
    {"endRadius", &ParticleSystem::setEndRadius, &ParticleSystem::setEndRadiusVar},
    {"rotatePerSecond", &ParticleSystem::setRotatePerSecond, &ParticleSystem::setRotatePerSecondVar},
};

}  // namespace

ParticleSystemQuadLoader* ParticleSystemQuadLoader::create() {
    auto* loader = new ParticleSystemQuadLoader();
    loader->autorelease();
    return loader;
}

Node* ParticleSystemQuadLoader::createNode(Node* parent, ZUVReader* reader) {
    return engine::ParticleSystemQuad::create();
}

void ParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent,
                                                              const std::string& propertyName, int value,
                                                              ZUVReader* reader) {
    auto* system = static_cast<ParticleSystem*>(node);
    if (propertyName == "emitterMode"sv)
        system->setEmitterMode(static_cast<ParticleSystem::Mode>(value));
    else if (propertyName == "positionType"sv)
        system->setPositionType(static_cast<ParticleSystem::PositionType>(value));
    else
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypePoint(Node* node, Node* parent,
                                                     const std::string& propertyName,
                                                     const engine::Vec2& point, ZUVReader* reader) {
    auto* system = static_cast<ParticleSystem*>(node);
    if (propertyName == "posVar"sv)
        system->setPosVar(point);
    else if (propertyName == "gravity"sv)
        system->setGravity(point);
    else
        NodeLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeFloat(Node* node, Node* parent,
                                                     const std::string& propertyName, float value,
                                                     ZUVReader* reader) {
    auto* system = static_cast<ParticleSystem*>(node);
    if (propertyName == "emissionRate"sv)
        system->setEmissionRate(value);
    else if (propertyName == "duration"sv)
        system->setDuration(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeInteger(Node* node, Node* parent,
                                                       const std::string& propertyName, int value,
                                                       ZUVReader* reader) {
    if (propertyName == "totalParticles"sv)
        static_cast<ParticleSystem*>(node)->setTotalParticles(value);
    else
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeFloatVar(Node* node, Node* parent,
                                                        const std::string& propertyName,
                                                        const FloatPair& value, ZUVReader* reader) {
    auto* system = static_cast<ParticleSystem*>(node);
    for (const ValueAndVariance& entry : kFloatVars) {
        if (propertyName == entry.name) {
            (system->*entry.value)(value[0]);
            (system->*entry.variance)(value[1]);
            return;
        }
    }
    NodeLoader::onHandlePropTypeFloatVar(node, parent, propertyName, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeColor4FVar(Node* node, Node* parent,
                                                          const std::string& propertyName,
                                                          const ColorPair& colors, ZUVReader* reader) {
    auto* system = static_cast<ParticleSystem*>(node);
    if (propertyName == "startColor"sv) {
        system->setStartColor(colors[0]);
        system->setStartColorVar(colors[1]);
    } else if (propertyName == "endColor"sv) {
        system->setEndColor(colors[0]);
        system->setEndColorVar(colors[1]);
    } else {
        NodeLoader::onHandlePropTypeColor4FVar(node, parent, propertyName, colors, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeCheck(Node* node, Node* parent,
                                                     const std::string& propertyName, bool value,
                                                     ZUVReader* reader) {
    if (propertyName == "emitFirstFrameEnabled"sv)
        static_cast<ParticleSystem*>(node)->setEmitFirstFrameEnabled(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent,
                                                         const std::string& propertyName,
                                                         const engine::BlendFunc& blendFunc,
                                                         ZUVReader* reader) {
    if (propertyName == "blendFunc"sv)
        static_cast<ParticleSystem*>(node)->setBlendFunc(blendFunc);
    else
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeTexture(Node* node, Node* parent,
                                                       const std::string& propertyName,
                                                       engine::Texture2D* texture, ZUVReader* reader) {
    auto* system = static_cast<ParticleSystem*>(node);
    if (propertyName == "texture"sv) {
        if (texture) system->setTexture(texture);
    } else {
        NodeLoader::onHandlePropTypeTexture(node, parent, propertyName, texture, reader);
    }
    system->setPositionType(ParticleSystem::PositionType::GROUPED);
}

void ParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent,
                                                           const std::string& propertyName,
                                                           engine::SpriteFrame* frame, ZUVReader* reader) {
    auto* system = static_cast<ParticleSystem*>(node);
    if (propertyName == "texture"sv) {
        if (frame)
            system->setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(),
                                       frame->getOffset(), frame->getOriginalSize());
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
    system->setPositionType(ParticleSystem::PositionType::GROUPED);
}

}  // namespace zuvream
