/*
 * Passes picture requests to the stage's asset service; when the stage has none, the request is
 * dropped without being queued or logged.
 */
#include "engine/pictures.h"

#include "engine/stage.h"
#include "engine/internal/assets.h"

namespace eng {

void keepPicture(const std::string& file) {
    if (Assets* a = stage().services().assets) a->keep(file);
}

void decodePicturesAhead(const std::vector<std::string>& files) {
    if (Assets* a = stage().services().assets) a->decodeAhead(files);
}

void preloadPictures(const std::vector<std::string>& files) {
    if (Assets* a = stage().services().assets) a->preload(files);
}

}  // namespace eng
