#pragma once

#include "app/giris/giris_renkleri.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

namespace tarvix {

// One marketing slide of the login screen's brand panel, read from the web panel's public
// sign-in page (or the built-in one). Texts may be empty, except baslik.
struct GirisSenaryosu {
    QString baslik;                           // first line of the title
    QString vurgu;                            // second line, drawn in the accent gradient
    QString altMetin;                         // paragraph under the title
    QList<QPair<QString, QString>> metrikler; // (value, caption) key figures
    QColor renk = QColor(GirisRenk::vurgu);   // accent colour, opaque
    QString gorsel;                           // picture address as the page gave it
    QString ikonSinifi;                       // icon classes, e.g. "fa-solid fa-rocket"

    // The glyph shown when the slide has no picture or it failed to load.
    Ikon ikon() const;

    friend bool operator==(const GirisSenaryosu &, const GirisSenaryosu &) = default;
};

// The glyph of a class list such as "fa-solid fa-rocket": the first "fa-" class that is not a
// style class, looked up in the slides' small icon table; the chart-line glyph otherwise.
Ikon senaryoIkonu(const QString &ikonSinifi);

// The built-in slide: English for "en", Turkish for any other code.
GirisSenaryosu varsayilanSenaryo(const QString &dil);

} // namespace tarvix
