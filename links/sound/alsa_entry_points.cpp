// The ALSA entry points the sound slots call, each a forwarder to the same
// function of libasound, which is loaded when a sound is first played
// rather than when the program starts. The program links no ALSA library,
// so a file calling an entry point missing here fails to link: add its
// line (the prototype as ALSA's headers declare it). sound_library_ready
// tells the player whether the library loaded before it opens a device.
#include <alsa/asoundlib.h>

#include <string>

#include "links/sound/alsa_library.h"
#include "platform/lazy_library.h"

namespace {

// Kept past the program's static objects: a player thread may still close
// its device at exit.
LazyLibrary &alsa_library() {
    static LazyLibrary *const library = new LazyLibrary{"libasound.so.2"};
    return *library;
}

}  // namespace

bool sound_library_ready(std::string *error) { return alsa_library().load(error); }

VELKO_LAZY_ENTRY(alsa_library(), int, snd_pcm_open, (snd_pcm_t **pcm, const char *name, snd_pcm_stream_t stream, int mode), (pcm, name, stream, mode))
VELKO_LAZY_ENTRY(alsa_library(), int, snd_pcm_close, (snd_pcm_t *pcm), (pcm))
VELKO_LAZY_ENTRY(alsa_library(), int, snd_pcm_drain, (snd_pcm_t *pcm), (pcm))
VELKO_LAZY_ENTRY(alsa_library(), int, snd_pcm_recover, (snd_pcm_t *pcm, int err, int silent), (pcm, err, silent))
VELKO_LAZY_ENTRY(alsa_library(), int, snd_pcm_set_params, (snd_pcm_t *pcm, snd_pcm_format_t format, snd_pcm_access_t access, unsigned int channels, unsigned int rate, int soft_resample, unsigned int latency), (pcm, format, access, channels, rate, soft_resample, latency))
VELKO_LAZY_ENTRY(alsa_library(), snd_pcm_sframes_t, snd_pcm_writei, (snd_pcm_t *pcm, const void *buffer, snd_pcm_uframes_t size), (pcm, buffer, size))
