#pragma once

// A loaded quote: header, lines, the server's totals, status, rights, choice lists, view options,
// approval and a newer revision, as GET "/teklif/belgeler/{id}" gives them.

#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_durum.h"
#include "app/ekranlar/teklif/tkl_kalem.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace tarvix {

// A newer revision of a document.
struct TeklifSurum {
    qint64 id = 0;
    QString no;
};

struct TeklifDetay {
    TeklifBelge belge;
    QList<TeklifKalem> kalemler; // sorted
    TeklifHesap hesap;
    TeklifGorunum gorunum;
    QString kdvSatir = QStringLiteral("haric"); // "dahil", "haric" or "karisik"
    TeklifSecenekler secenekler;
    QString durumKod = QStringLiteral("hazirlik");
    QString durumEtiket;
    QRgb durumRenk = 0;
    QList<TeklifDurumSecenegi> sonraki;
    std::optional<TeklifIzinleri> izinler; // the server's block, when it sent one
    QString sablonAdi;
    qint64 sablonId = 0; // 0 when the document uses another template engine
    std::optional<TeklifOnay> onay;
    std::optional<TeklifSurum> yeniSurum;

    static TeklifDetay json(const Json &icerik);
    // How line prices treat VAT: "kdv_secim" (or its "satir_durumu"), else "kdv_modu" of the
    // content or the header.
    static QString kdvSatirOku(const Json &icerik, const TeklifBelge &belge);

    // The fields a copy may replace; the others are kept.
    struct Degisiklik {
        std::optional<TeklifBelge> belge{};
        std::optional<QList<TeklifKalem>> kalemler{};
        std::optional<TeklifHesap> hesap{};
        std::optional<TeklifGorunum> gorunum{};
        std::optional<QString> kdvSatir{};
        std::optional<QString> durumKod{};
        std::optional<QString> durumEtiket{};
        std::optional<QRgb> durumRenk{};
        std::optional<QList<TeklifDurumSecenegi>> sonraki{};
    };
    TeklifDetay kopya(Degisiklik d) const;
};

} // namespace tarvix
