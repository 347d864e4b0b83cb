#pragma once

// The send-back label of a rejected Trendyol return without a window: this computer's printers
// and the choice of one (the label-printer setting's, else the default), the copies, the label
// data the server prepares over the firm's template, the preview drawn by the label renderer,
// and the print run (the printer's state, its resolution, one job of the template's size through
// the printing layer, then the print reported to the server).

#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/yazdirma/windows_yazici.h"
#include "app/yazdirma/yerel_baski_ayari.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

// How a print run ended: not started (nothing to print or already printing), no printer chosen,
// failed with the message, or sent to the printer.
struct TyBaskiSonucu {
    enum Tur { yok, secilmedi, hata, tamam } tur = yok;
    QString baslik, metin;
};

class TyRedEtiketDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kEnFazlaKopya = 5;
    static inline const QString kVeriYolu = QStringLiteral("/kanal-trendyol/iade/red-etiket-veri");
    static inline const QString kBasildiYolu = QStringLiteral("/kanal-trendyol/iade/red-etiket-basildi");

    TyRedEtiketDenetleyici(KanalIstemci istemci, QString claimId, QString siparisNo, YerelBaskiAyari ayar,
                           QObject *ust = nullptr);

    // The printers, the choice and the copies, then the label data; the preview follows.
    void ac();
    QCoro::Task<> yukle();
    QCoro::Task<TyBaskiSonucu> bas();
    // The window is gone: a late preview is released, nothing else changes.
    void kapat();

    const QString &siparisNo() const { return siparisNo_; }
    const std::optional<Json> &etiket() const { return etiket_; }
    const Json &sablon() const { return sablon_; }
    const QStringList &uyarilar() const { return uyarilar_; }
    const QString &hata() const { return hata_; }
    const QImage &onizleme() const { return onizleme_; }
    const QList<YaziciBilgisi> &yazicilar() const { return yazicilar_; }
    const QString &yazici() const { return yazici_; }
    int kopya() const { return kopya_; }
    bool basiyor() const { return basiyor_; }
    bool basabilir() const { return etiket_ && !basiyor_ && hata_.isEmpty(); }
    QString belgeAdi() const { return QStringLiteral("İade geri gönderim ") + siparisNo_; }

    void yaziciSec(const QString &ad);
    void kopyaSec(std::optional<int> kopya);

Q_SIGNALS:
    void degisti();

private:
    KanalIstemci istemci_;
    QString claimId_, siparisNo_;
    YerelBaskiAyari ayar_;
    std::optional<Json> etiket_;
    Json sablon_ = Json::object();
    QStringList uyarilar_;
    QString hata_;
    QImage onizleme_;
    QList<YaziciBilgisi> yazicilar_;
    QString yazici_;
    int kopya_ = 1;
    bool basiyor_ = false;
    bool kapali_ = false;
};

} // namespace tarvix
