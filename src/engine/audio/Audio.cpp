/*
 * Keeps one backend for the whole process, created silent on first use, so Backend() has an object
 * to return at any time.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioBackend.h"

namespace engine {

namespace {

std::shared_ptr<AudioBackend>& Current() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<SilentAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& Audio::Backend() {
    return *Current();
}

std::shared_ptr<AudioBackend> Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    if (!backend) {
        backend = std::make_shared<SilentAudioBackend>();
    }
    // After the swap the parameter holds the previous backend; references from earlier Backend()
    // calls last only while someone keeps it.
    Current().swap(backend);
    return backend;
}

}  // namespace engine
