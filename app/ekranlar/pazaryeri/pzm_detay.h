#pragma once

// One order's records beside its row: the detail ("/orders/<kanal>/<no>"), the hub's extras
// (label printing, packages, returns, finance), the invoice state, preview and issue result, the
// common label, and a channel's operations summary with its pull state. Lenient readers.

#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

struct PzmFatura {
    bool hasInvoice = false, uploaded = false, uploadSupported = false, canIssue = false, canUpload = false;
    QString invoiceNumber{}, pdfUrl{}, uploadHint{}, hint{};
    qint64 faturaId = 0; // "invoice_id": the issued invoice's record, 0 when unknown
    static PzmFatura json(const Json &v);
    bool operator==(const PzmFatura &) const = default;
};

struct PzmFaturaOnizleme {
    QString tip{}, tipEtiket{}, belgeOnek{}, ortam{};
    Json alici = Json::object();
    QList<Json> kalemler{};
    double matrah = 0, kdv = 0, genel = 0;
    QList<QString> uyarilar{}, bilgiler{};
    bool uploadSupported = false;
    QString uploadHint{};
    static PzmFaturaOnizleme json(const Json &o);
};

struct PzmKalem {
    QString baslik{}, barkod{};
    QString adet = QStringLiteral("1");
    QString gorselUrl{};
    double fiyat = 0, toplam = 0;
    QString durumEtiket{}, kargoFirma{}, kargoTakip{};
    static PzmKalem json(const Json &o);
};

struct PzmSiparisDetayi {
    PzmSiparisSatiri satir{};
    QList<PzmKalem> kalemler{};
    PzmFatura fatura{};
    static PzmSiparisDetayi json(const Json &veri);
};

struct PzmPaket {
    QString paketId{};
    qint64 satirSayisi = 0;
};

struct PzmIadeKalemi {
    QString baslik{}, durumKod{}, sebep{}, tarih{};
    std::optional<double> fiyat{};
    bool onaylandi = false, acik = false;
    static PzmIadeKalemi json(const Json &o);
};

struct PzmFinansKalemi {
    qint64 id = 0, adet = 0, karAdet = 0;
    QString baslik{};
    double birimFiyat = 0, komisyonOran = 0, birimMaliyet = 0, kargo = 0, hizmet = 0, netKar = 0;
    bool komisyonTahmini = false, komisyonYok = false;
    QString maliyetKaynak = QStringLiteral("yok");
    static PzmFinansKalemi json(const Json &o);
};

struct PzmFinansToplami {
    double siparisFiyati = 0, karFiyati = 0, indirim = 0, komisyon = 0, kargo = 0, hizmet = 0,
           digerMasraf = 0, maliyet = 0, kdv = 0, stopaj = 0, iadeCeza = 0, iadeTutari = 0, araKar = 0,
           netKar = 0, karMarji = 0, hbIndirim = 0, hbFaturalanacak = 0;
    std::optional<double> musteriOdedi{};
    std::optional<PzmKdvDokumu> kdvDokumu{};
    qint64 toplamAdet = 0, iadeAdet = 0, acikIadeAdet = 0;
    static PzmFinansToplami json(const Json &v);
};

struct PzmSiparisFinansi {
    QString karKalitesi = QStringLiteral("tahmini");
    QString durumNotu{};
    bool karDisi = false;
    PzmFinansToplami toplam{};
    QList<PzmFinansKalemi> kalemler{};
    QList<PzmIadeKalemi> iadeKalemleri{};
    QList<QString> uyarilar{};
    // None unless a non-empty object.
    static std::optional<PzmSiparisFinansi> oku(const Json &v);
};

struct PzmSiparisEki {
    QString faturaGecikme{};
    PzmAksiyonlar aksiyonlar{};
    std::optional<PzmBasim> etiket{};
    QList<PzmPaket> paketler{};
    QList<PzmIadeKalemi> iadeKalemleri{};
    std::optional<PzmSiparisFinansi> finans{};
    QString finansNeden{};
    std::optional<PzmIzinler> izinler{};
    static PzmSiparisEki json(const Json &veri, const PzmIzinler &yedek);
};

// What the order detail panel shows: the detail is required, the extras optional (their failure
// is kept beside them).
struct PzmDetayPaketi {
    PzmSiparisDetayi detay{};
    std::optional<PzmSiparisEki> ek{};
    std::exception_ptr hata{};
};

// The ZPL documents of an order's common label, kept exactly as sent.
struct PzmOrtakEtiket {
    QList<QString> etiketler{};
    static PzmOrtakEtiket json(const Json &veri);
};

struct PzmFaturaAdimi {
    QString adim{}, mesaj{}, kanit{};
    bool basarili = false;
    static PzmFaturaAdimi json(const Json &o);
};

struct PzmFaturaSonucu {
    bool basarili = false;
    QString mesaj{};
    PzmFatura fatura{};
    QList<PzmFaturaAdimi> adimlar{};
    bool kuyrukta = false; // "data"."queued": taken into the e-invoice queue, not issued yet
    // The whole envelope of a 200 answer.
    static PzmFaturaSonucu zarftan(const Json &zarf);
};

struct PzmKalemGuncellemeSonucu {
    std::optional<PzmSiparisFinansi> finans{};
    QString mesaj{};
};

struct PzmSenkronBilgisi {
    QString son{}, sonElle{};
    bool sonElleVar = false; // the answer carries "son_elle" at all
    std::optional<bool> otomatikCekim{};
    QString sonrakiElleIzin{};
    static PzmSenkronBilgisi json(const Json &v);
};

struct PzmOperasyon {
    QList<PzmSiparisSatiri> yeniHazir{}, kargoda{};
    qint64 yeniHazirSayisi = 0, kargodaSayisi = 0;
    qint64 sinir = 50;
    PzmSenkronBilgisi senkron{};
    std::optional<PzmIzinler> izinler{};
    static PzmOperasyon json(const Json &veri, const PzmIzinler &yedek);
};

} // namespace tarvix

namespace tarvix {

// The answer of an order pull.
struct PzmCekimSonucu {
    qint64 cekilen = 0, yeni = 0, guncellenen = 0;
    bool tekrar = false, sirada = false;
    static PzmCekimSonucu json(const Json &veri);
};

struct PzmAtlanan {
    QString no{}, durum{}, mesaj{};
};
struct PzmHatali {
    QString no{}, mesaj{};
    bool tekrarDenenebilir = false;
};

// The answer of İşleme Al: the orders processed, skipped and failed.
struct PzmIslemeAlSonucu {
    QList<QString> islenen{};
    QList<PzmAtlanan> atlanan{};
    QList<PzmHatali> hatali{};
    bool tekrar = false;
    static PzmIslemeAlSonucu json(const Json &veri);
};

} // namespace tarvix
