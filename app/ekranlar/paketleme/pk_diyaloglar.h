#pragma once

// The station's questions. None of them can be answered by a reader: each is inside a scan trap
// (TaramaKapani), which takes a reader's code and its Enter away from the dialog.

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

struct PkOnayAyari {
    QString metin{};
    QString onayEtiketi{};
    bool tehlike = false;
    QString vazgecMetni = QStringLiteral("Vazgeç");
    std::function<void()> hataBipi{}; // a reader's code sounds it; none: swallowed silently
};

// True only for the confirm button; the focus starts on the cancel one, so a hand's Enter
// cancels.
QCoro::Task<bool> pkOnay(QWidget *baglam, QString baslik, PkOnayAyari ayar);

struct SorunNedeni {
    QString neden; // "urun_bulunamadi", "stok_hazir_degil" or "diger"
    QString notMetni;
    bool operator==(const SorunNedeni &) const = default;
};

// Why the package goes on hold; none when the packer backs out.
QCoro::Task<std::optional<SorunNedeni>> sorunNedeniSor(QWidget *baglam, std::function<void()> hataBipi = {});

enum class IptalKarari { rafaKoy, paketle };

// What the full-window warning for an order cancelled or in its return decides: Enter, a click
// on the main button or any scanned code put it back on the shelf; only a mouse packs it anyway.
// Closed in any other way it goes back on the shelf.
// (pk_iptal_ekrani.h: iptalEkraniGoster, with the pictures' client.)

} // namespace tarvix
