#pragma once

#include <QFont>
#include <QString>

namespace tarvix {

// How one result of an autocomplete list looks: a title in dark text and, under it when not
// empty, a grey subtitle. Rows are drawn by the list itself (there may be many of them), so a
// row builder describes the row instead of making a widget for it.
struct DpxAcSatiri {
    QString baslik;
    QString altBaslik;
    QFont::Weight kalinlik = QFont::Bold; // of the title
};

} // namespace tarvix
