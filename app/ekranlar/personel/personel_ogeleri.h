#pragma once

// The staff screens' small pieces, thin uses of the kit's: the status and active pills, the
// score badge and the initials avatar.

#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace tarvix {

class DpxPill;

// A tooltip of the server's text (a lock's reason, a status note), shown as plain text whatever it
// holds.
QString prDuzMetinIpucu(const QString &metin);

// A status in its class's colours: the label, else the key, else "—"; the tooltip when given.
DpxPill *prDurumPili(const QString &durum, const QString &etiket, const QString &ipucu = {},
                     QWidget *ust = nullptr);
// "Aktif" in green for "aktif", "Pasif" in grey otherwise.
DpxPill *prAktifPili(const QString &durum, QWidget *ust = nullptr);
// A score in its band's colours, "—" in grey without one.
DpxPill *prPuanRozeti(std::optional<double> puan, QWidget *ust = nullptr);
// A square of the name's colour, corners rounded by a third of its side, with the name's initials
// in white.
QLabel *prAvatar(const QString &ad, int boyut, QWidget *ust = nullptr);

} // namespace tarvix
