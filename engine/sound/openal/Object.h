#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace Quarro::OpenAL {

/// Owns one name of the current context. When OpenAL has none left the name is 0, with which every call does nothing.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &m_Name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Delete(1, &m_Name); }

    operator ALuint() const { return m_Name; }

private:
    ALuint m_Name = 0;
};

using Buffer = Object<alGenBuffers, alDeleteBuffers>;
using Source = Object<alGenSources, alDeleteSources>;
using Filter = Object<alGenFilters, alDeleteFilters>;
using Effect = Object<alGenEffects, alDeleteEffects>;
using EffectSlot = Object<alGenAuxiliaryEffectSlots, alDeleteAuxiliaryEffectSlots>;

} // namespace Quarro::OpenAL
