#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tarvix {

// An image the user chose for upload: its file name (no folders) and its whole content. Only
// the image picker area makes these; screens keep them and hand them to their upload calls.
struct YuklenecekGorsel {
    QString ad;
    QByteArray icerik;

    friend bool operator==(const YuklenecekGorsel &, const YuklenecekGorsel &) = default;
};

using YuklenecekGorseller = QList<YuklenecekGorsel>;

} // namespace tarvix
