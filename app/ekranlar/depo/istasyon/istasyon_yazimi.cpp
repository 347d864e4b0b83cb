#include "app/ekranlar/depo/istasyon/istasyon_yazimi.h"

#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/istasyon/istasyon_basligi.h"
#include "app/ekranlar/depo/istasyon/istasyon_satiri.h"
#include "app/ekranlar/ortak/tarama_girdisi.h"
#include "app/kit/dpx_sayi.h"

#include <QPointer>
#include <QTime>

namespace tarvix {

namespace {

Json idYaDaBos(const std::optional<qint64> &id) {
    return id ? Json(*id) : Json("");
}

QString satirOzeti(const DepoKarti &kart, double miktar) {
    return kart.ad + QStringLiteral(" · ") + dpxSay(miktar) + u' ' + kart.birim;
}

} // namespace

IstasyonYazimi::IstasyonYazimi(Kapsayici &oturum, IstasyonBasligi &baslik, IstasyonSatiri &satir,
                               TaramaGirdisi &tarama, const IstasyonSorulari &sorular, QObject *ust)
    : QObject(ust), oturum_(oturum), baslik_(baslik), satir_(satir), tarama_(tarama), sorular_(sorular) {}

Json IstasyonYazimi::govde() const {
    const std::optional<DepoKarti> &urun = satir_.urun();
    const bool giris = baslik_.giris();
    Json g = Json::object();
    g["kaynak"] = "istasyon";
    g["kart_id"] = urun ? urun->id : 0;
    g["tip"] = giris ? "giris" : "cikis";
    g["miktar"] = dpxSayiYaz(satir_.miktar()).toStdString();
    if (const std::optional<qint64> depo = baslik_.stokDeposu())
        g["depo_id"] = *depo;
    g["neden"] = giris ? std::string() : baslik_.neden().trimmed().toStdString();
    if (giris) {
        g["cari_id"] = idYaDaBos(baslik_.cariId());
        g["e_fatura_id"] = idYaDaBos(baslik_.eFaturaId());
        g["belge_no"] = baslik_.eFaturaId() ? std::string() : baslik_.belgeNo().trimmed().toStdString();
        if (const std::optional<double> fiyat = dpxSayiOku(satir_.fiyatMetni())) {
            g["birim_maliyet"] = dpxSayiYaz(*fiyat).toStdString();
            g["kdv_dahil"] = satir_.kdvDahil() ? 1 : 0;
            g["kdv_orani"] = urun ? urun->kdvOrani : 0.0;
            g["maliyet_guncelle"] = baslik_.maliyetGuncelle() ? 1 : 0;
        }
    } else {
        g["kime_verildi"] = baslik_.kimeVerildi().trimmed().toStdString();
        g["verilis_yeri_id"] = idYaDaBos(baslik_.verilisYeriId());
        g["proje_id"] = idYaDaBos(baslik_.projeId());
        g["teslim_alan"] = baslik_.teslimAlan().trimmed().toStdString();
    }
    return g;
}

void IstasyonYazimi::sonaEkle(const KayitliHareket &hareket) {
    sonlar_.prepend(hareket);
    while (sonlar_.size() > kSonlar)
        sonlar_.removeLast();
}

void IstasyonYazimi::siradaki() {
    satir_.temizle();
    tarama_.metinAyarla(QString());
    Q_EMIT degisti();
    Q_EMIT odakIstendi(IstasyonOdak::barkod);
}

void IstasyonYazimi::basarisiz(const std::exception_ptr &hata) {
    const bool belirsiz = depoBelirsiz(hata);
    if (!belirsiz)
        kimlik_.birak();
    Q_EMIT degisti();
    sorular_.bildir(depoHataMetni(hata), {}, true);
    if (belirsiz)
        sorular_.yenile();
}

QCoro::Task<> IstasyonYazimi::kaydet() {
    if (baslik_.transfer()) {
        co_await transfereEkle();
        co_return;
    }
    if (kaydediliyor_)
        co_return;
    if (!satir_.urun() || !baslik_.listeler()) {
        sorular_.bildir(QStringLiteral("Önce ürün okutun"), {}, true);
        Q_EMIT odakIstendi(IstasyonOdak::barkod);
        co_return;
    }
    if (!(satir_.miktar() > 0)) {
        sorular_.bildir(QStringLiteral("Geçerli bir miktar girin"), {}, true);
        Q_EMIT odakIstendi(IstasyonOdak::miktar);
        co_return;
    }
    if (!baslik_.giris() && baslik_.neden().trimmed().isEmpty()) {
        baslik_.ac();
        sorular_.bildir(QStringLiteral("Çıkış hareketinde neden zorunlu"), {}, true);
        Q_EMIT odakIstendi(IstasyonOdak::neden);
        co_return;
    }
    if (!baslik_.giris() && !satir_.uyariGosterildi()) {
        const std::optional<qint64> depo = baslik_.stokDeposu();
        const double stok = depo ? satir_.urun()->depodaki(*depo) : 0;
        if (stok < satir_.miktar()) {
            satir_.uyariGoster(QStringLiteral("Bu depoda ") + dpxSay(stok) + QStringLiteral(" var, ") +
                               dpxSay(satir_.miktar()) +
                               QStringLiteral(" çıkıyorsunuz. Onaylıyorsanız Kaydet'e tekrar basın."));
            // The warning stands just above the button: both must be seen before the second press.
            Q_EMIT gorunurYapIstendi(IstasyonHedef::kaydetDugmesi);
            co_return;
        }
    }
    QPointer<IstasyonYazimi> ben(this);
    Json body = govde();
    // The same write as the one whose answer was lost goes under its id: the server answers it
    // with that first answer and records nothing twice.
    QString kimlik = kimlik_.al(body);
    const DepoKarti kart = *satir_.urun();
    const double miktar = satir_.miktar();
    kaydediliyor_ = true;
    Q_EMIT degisti();
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    std::optional<DepoHareketSonucu> sonuc;
    std::exception_ptr hata;
    try {
        sonuc = co_await istemci.hareketKaydet(std::move(body), std::move(kimlik));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    if (!sonuc) {
        basarisiz(hata);
        co_return;
    }
    kimlik_.birak();
    sonaEkle(sonuc->hareket);
    sorular_.bildir(sonuc->mesaj.isEmpty() ? QStringLiteral("Kaydedildi") : sonuc->mesaj,
                    satirOzeti(kart, miktar));
    sorular_.yenile();
    if (!ben)
        co_return;
    if (baslik_.acik()) {
        baslik_.kapat();
        Q_EMIT odakIstendi(IstasyonOdak::barkod);
    }
    siradaki();
}

QCoro::Task<> IstasyonYazimi::transfereEkle() {
    if (kaydediliyor_)
        co_return;
    const TransferKipi transfer = *baslik_.transfer();
    if (transfer.transferId <= 0) {
        sorular_.bildir(QStringLiteral("Önce bir transfer açın"),
                        QStringLiteral("Çıkış ve hedef deposu belirlenmiş bir sevkiyat gerekiyor."), true);
        co_return;
    }
    if (!transfer.acik) {
        sorular_.bildir(QStringLiteral("Bu transfer kapanmış, kalem eklenemez."), {}, true);
        co_return;
    }
    if (!satir_.urun()) {
        sorular_.bildir(QStringLiteral("Önce ürün okutun"), {}, true);
        Q_EMIT odakIstendi(IstasyonOdak::barkod);
        co_return;
    }
    if (!(satir_.miktar() > 0)) {
        sorular_.bildir(QStringLiteral("Geçerli bir miktar girin"), {}, true);
        Q_EMIT odakIstendi(IstasyonOdak::miktar);
        co_return;
    }
    QPointer<IstasyonYazimi> ben(this);
    const DepoKarti kart = *satir_.urun();
    const double miktar = satir_.miktar();
    const qint64 transferId = transfer.transferId;
    const Json imza{{"transfer_id", transferId}, {"kart_id", kart.id}, {"miktar", miktar}, {"mod", "ekle"}};
    QString kimlik = kimlik_.al(imza);
    kaydediliyor_ = true;
    Q_EMIT degisti();
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    QString mod = QStringLiteral("ekle");
    std::exception_ptr hata;
    try {
        co_await istemci.transferKalemi(kart.id, std::move(mod), transferId, miktar, std::move(kimlik));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    if (hata) {
        basarisiz(hata);
        co_return;
    }
    kimlik_.birak();
    sonaEkle({.saat = QTime::currentTime().toString(QStringLiteral("HH:mm")),
              .tip = QStringLiteral("transfer"),
              .kartAd = kart.ad,
              .miktar = miktar});
    sorular_.bildir(QStringLiteral("Transfere eklendi"), satirOzeti(kart, miktar));
    sorular_.yenile();
    if (!ben)
        co_return;
    siradaki();
}

QCoro::Task<> IstasyonYazimi::yeniVerilisYeri() {
    QPointer<IstasyonYazimi> ben(this);
    if (!sorular_.verilisYeriAdi)
        co_return;
    const auto sor = sorular_.verilisYeriAdi;
    const std::optional<QString> ad = co_await sor();
    if (!ben || !ad || ad->isEmpty())
        co_return;
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    QString yeniAd = *ad;
    std::optional<IdAd> yer;
    std::exception_ptr hata;
    try {
        yer = co_await istemci.verilisYeriKaydet(std::move(yeniAd));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (!yer) {
        if (sorular_.hata)
            sorular_.hata(QStringLiteral("Veriliş yeri eklenemedi"), depoHataMetni(hata));
        co_return;
    }
    baslik_.verilisYeriEkle(*yer);
    sorular_.bildir(QStringLiteral("Veriliş yeri eklendi"), yer->ad);
}

} // namespace tarvix
