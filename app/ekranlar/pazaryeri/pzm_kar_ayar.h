#pragma once

// The profit board's per-computer settings: the threshold rule and the channel choice, kept in
// "kar_panosu.json" in the program's private data folder. A write is the whole file, atomic and
// private; quick changes fold into one write chain where the newest state wins, so the file never
// holds a mix of two states. Anything unreadable reads as the defaults, with a message.

#include "app/ekranlar/pazaryeri/pzm_kar.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tarvix {

struct KpAyarOkumasi {
    KpEsikAyari ayar{};
    KpSecim secim{};
    QString uyari{}; // non-empty when the file was there but could not be read
};

KpAyarOkumasi kpAyarCoz(const Json &json);
Json kpAyarJson(const KpEsikAyari &ayar, const KpSecim &secim);

class KpAyarDeposu {
public:
    virtual ~KpAyarDeposu() = default;
    virtual KpAyarOkumasi oku() = 0;
    virtual void yaz(const KpEsikAyari &ayar, const KpSecim &secim) = 0;
};

class KpAyarDosyaDeposu final : public QObject, public KpAyarDeposu {
public:
    explicit KpAyarDosyaDeposu(QString dosya = varsayilanDosya(), QObject *ust = nullptr);
    ~KpAyarDosyaDeposu() override;
    static QString varsayilanDosya();
    const QString &dosya() const { return dosya_; }

    KpAyarOkumasi oku() override;
    // Remembers the state and writes it at the next turn of the event loop; states given in
    // between replace it, so only the newest reaches the disk.
    void yaz(const KpEsikAyari &ayar, const KpSecim &secim) override;
    // Writes a waiting state now (also on destruction).
    void bitir();
    int yazmaSayisi() const { return yazmaSayisi_; }

private:
    QString dosya_;
    std::optional<Json> bekleyen_;
    bool planli_ = false;
    int yazmaSayisi_ = 0;
};

// The application's one store (replaceable by tests).
std::shared_ptr<KpAyarDeposu> &kpAyarDeposuProvider();

} // namespace tarvix
