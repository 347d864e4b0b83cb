#pragma once

// The logic of correcting one finance line's costs (unit cost, cargo, service) without a window.
// Only the values that changed go, on the hub's uncertain-write flow with the user's private
// pending file: the same body is resent under its id, an edited body after a certain refusal
// takes a new id, and after an open outcome the order's finance is read again before anything
// else is sent, so a save whose answer was lost is neither applied twice nor blocked.

#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class DpxFormDurumu;
class Kapsayici;
class PzmIstemci;

// How one typed amount compares with the line's value: unchanged (also under 0.005 away), the
// new value, or unreadable or negative.
struct PzmKalemDegisimi {
    bool hatali = false;
    std::optional<double> yeni{};
};
PzmKalemDegisimi pzmKalemDegisimi(const QString &metin, double mevcut);

// The check of a sent line edit: the order's finance read again shows the line with every value
// sent (within 0.005). The finance read goes into okunan.
QCoro::Task<PzmKontrol> pzmKalemKontrol(PzmIstemci istemci, QString kanal, QString siparisNo, qint64 kalemId,
                                        Json govde, std::shared_ptr<std::optional<PzmSiparisFinansi>> okunan);

class PzmKalemDuzenDenetleyici : public QObject {
    Q_OBJECT
public:
    using Akis = PzmYazmaAkisi<PzmKalemGuncellemeSonucu>;
    enum Alan { maliyet = 0, kargo = 1, hizmet = 2 };
    // What a "Kaydet" came to: nothing to close on (an error or a check that could not run), close
    // without a result (nothing changed), or saved (finans() and mesaj() hold the answer).
    enum class Sonuc { kalir, degisiklikYok, kaydedildi };

    static inline const QString kGirdiHatasi = QStringLiteral("Tutarları kontrol edin (0 ya da artı sayı).");

    // bekleyen: the pending file; unset, the signed-in user's file of the hub.
    PzmKalemDuzenDenetleyici(Kapsayici &oturum, QString kanal, QString siparisNo, PzmFinansKalemi kalem,
                             QObject *ust = nullptr, std::shared_ptr<BekleyenYazmalar> bekleyen = {});
    ~PzmKalemDuzenDenetleyici() override;

    const PzmFinansKalemi &kalem() const { return kalem_; }
    const QString &metin(Alan a) const { return metinler_[a]; }
    void metinYaz(Alan a, const QString &metin);
    const QString &hata() const { return hata_; }
    // A save runs: the one editor save is busy on the editor's state.
    bool mesgul() const;
    // The state of the window the editor is in (its own until then), whose save this is.
    void durumAyarla(DpxFormDurumu *durum);
    Akis *akis() const { return akis_; }
    // The key of the line's writes in the pending file.
    QString anahtar() const;

    // {"kalem_id", and only the changed "maliyet", "kargo", "hizmet"}; none on an input error.
    std::optional<Json> govde() const;

    QCoro::Task<Sonuc> kaydet();
    const std::optional<PzmSiparisFinansi> &finans() const { return finans_; }
    const QString &mesaj() const { return mesaj_; }

Q_SIGNALS:
    void guncellendi();

private:
    // The save's steps once the state is busy: an open outcome settled, then the send.
    QCoro::Task<Sonuc> kaydetAdimlari(Json g);
    void akisKur(const Json &govde);
    void akisBirak();
    // The line as the server now holds it, after a check verified the earlier save.
    void kalemiYenile();

    Kapsayici &oturum_;
    QString kanal_, siparisNo_;
    PzmFinansKalemi kalem_;
    std::array<QString, 3> metinler_;
    QString hata_, mesaj_;
    std::optional<PzmSiparisFinansi> finans_;
    std::shared_ptr<std::optional<PzmSiparisFinansi>> okunan_;
    QPointer<Akis> akis_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
    QPointer<DpxFormDurumu> durum_;
};

} // namespace tarvix
