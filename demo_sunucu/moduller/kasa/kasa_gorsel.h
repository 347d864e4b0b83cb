#pragma once

#include "demo_sunucu/demo_json.h"

#include <QUrl>

namespace tarvix::demo {

// A catalogue product as it leaves the server: without its version mark, and with a picture path
// of this server ("/kasa-gorsel/…") as a whole address on it.
inline Json kasaGidenUrun(Json u, const QUrl &adres) {
    u.erase("_surum");
    const auto g = u.find("gorsel");
    if (g != u.end() && g->is_string() && g->get<std::string>().starts_with('/'))
        *g = adres.toString(QUrl::StripTrailingSlash).toStdString() + g->get<std::string>();
    return u;
}

} // namespace tarvix::demo
