#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_denetleyici.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_veri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_akisi.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

namespace {

using namespace std::chrono_literals;
using CevapAkisi = YazmaAkisi<Json, PzmHata>;

const QString kOnek = QStringLiteral("idfs:");
const QString kCevapYolu = QStringLiteral("/kanal-idefix/soru/cevapla");
constexpr std::chrono::milliseconds kCevapAlimi = 140s;

CevapAkisi::Gonderim cevapGonderimi(const KanalIstemci &istemci, const Json &govde) {
    return idfAkisGonderimi(istemci, kCevapYolu, govde, IdefixSoruDenetleyici::kCevapOnerisi, kCevapAlimi);
}

QString govdeMetni(const Json &govde, const char *anahtar) {
    return azS(azAlan(govde, anahtar));
}

std::optional<QString> belkiMetin(const Json &j, const char *anahtar) {
    const Json &v = azAlan(j, anahtar);
    if (v.is_null())
        return std::nullopt;
    return azS(v);
}

} // namespace

IdfSoru IdfSoru::fromJson(const Json &j) {
    IdfSoru s;
    s.tur = azS(azAlan(j, "tur"));
    s.soruId = azS(azAlan(j, "soru_id"));
    s.cevaplandi = azAlan(j, "cevaplandi") == Json(true);
    s.soru = azS(azAlan(j, "soru"));
    s.sonMesaj = belkiMetin(j, "son_mesaj");
    s.soruTarih = azS(azAlan(j, "soru_tarih"));
    s.sonMesajTarih = belkiMetin(j, "son_mesaj_tarih");
    s.orderNumber = azS(azAlan(j, "order_number"));
    s.konu = azS(azAlan(j, "konu"));
    s.urunAd = azS(azAlan(j, "urun_ad"));
    s.musteriAd = azS(azAlan(j, "musteri_ad"));
    s.cevap = azS(azAlan(j, "cevap"));
    s.cevapTarih = azS(azAlan(j, "cevap_tarih"));
    return s;
}

QString IdfSoru::ad() const {
    return siparisMi() ? QStringLiteral("#") + orderNumber +
                             (konu.isEmpty() ? QString() : QStringLiteral(" · ") + konu)
                       : urunAd;
}

QString IdfSoru::baslik() const {
    return ad() + QStringLiteral(" · ") + musteriAd + QStringLiteral(" · ") + azTarih(tarih());
}

QString IdfSoru::mesaj() const {
    return siparisMi() && sonMesaj ? *sonMesaj : soru;
}

QString IdfSoru::tarih() const {
    return sonMesajTarih ? *sonMesajTarih : soruTarih;
}

IdefixSoruDenetleyici::IdefixSoruDenetleyici(Kapsayici &oturum, QObject *ust,
                                             std::shared_ptr<BekleyenYazmalar> bekleyen)
    : QObject(ust), istemci_(oturum), bekleyen_(bekleyen ? std::move(bekleyen) : pzmBekleyenDosyasi(oturum)) {
    aramaZamanlayici_.setSingleShot(true);
    aramaZamanlayici_.setInterval(kAramaBeklemeMs);
    connect(&aramaZamanlayici_, &QTimer::timeout, this, &IdefixSoruDenetleyici::yukleBaslat);
    // What an earlier run left open is taken up as open, under its stored id.
    for (const auto &[anahtar, kayit] : bekleyen_->hepsi())
        if (anahtar.startsWith(kOnek))
            akisAl(anahtar.mid(kOnek.size()));
}

IdefixSoruDenetleyici::~IdefixSoruDenetleyici() {
    // An answer still in flight finishes without telling anyone; its record stays on disk.
    for (YazmaAkisiTemeli *a : std::as_const(akislar_))
        a->kapat();
}

YazmaAkisiTemeli *IdefixSoruDenetleyici::akisAl(const QString &anahtar) {
    if (YazmaAkisiTemeli *a = akislar_.value(anahtar))
        return a;
    auto *akis = new CevapAkisi({}, {}, pzmYazmaAyari(), this);
    akis->bekleyenDosyasiAyarla(bekleyen_, kOnek + anahtar);
    const KanalIstemci istemci = istemci_;
    akis->bekleyeniGeriYukle([istemci](const Json &govde) { return cevapGonderimi(istemci, govde); });
    connect(akis, &YazmaAkisiTemeli::degisti, this, &IdefixSoruDenetleyici::degisti);
    akislar_.insert(anahtar, akis);
    return akis;
}

bool IdefixSoruDenetleyici::yazabilir() const {
    return veri_ && azAlan(*veri_, "yazabilir") == Json(true);
}

QList<IdfSoru> IdefixSoruDenetleyici::sorular() const {
    QList<IdfSoru> l;
    if (veri_)
        for (const Json &j : azL(azAlan(*veri_, "sorular")))
            l.append(IdfSoru::fromJson(j));
    return l;
}

qint64 IdefixSoruDenetleyici::ozet(const char *anahtar) const {
    return veri_ ? azI(azAlan(azAlan(*veri_, "ozet"), anahtar)) : 0;
}

AzSorgu IdefixSoruDenetleyici::sorgu() const {
    AzSorgu q;
    if (!tur_.isEmpty())
        q.append({QStringLiteral("tur"), tur_});
    q.append({QStringLiteral("durum"), durum_});
    const QString a = arama_.trimmed();
    if (!a.isEmpty())
        q.append({QStringLiteral("q"), a});
    return q;
}

void IdefixSoruDenetleyici::yukleBaslat() {
    QCoro::Task<> t = yukle();
    Q_UNUSED(t)
}

QCoro::Task<> IdefixSoruDenetleyici::yukle() {
    QPointer<IdefixSoruDenetleyici> ben(this);
    const int no = ++istekNo_;
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    const KanalIstemci istemci = istemci_;
    AzSorgu q = sorgu();
    std::optional<Json> veri;
    std::exception_ptr hata;
    try {
        QCoro::Task<Json> okuma = istemci.oku(QStringLiteral("/kanal-idefix/sorular"), std::move(q));
        veri = co_await std::move(okuma);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || no != istekNo_)
        co_return;
    if (veri)
        veri_ = std::move(veri);
    else
        hata_ = kanalHataMetni(hata);
    yukleniyor_ = false;
    if (veri_ && !hata_)
        acikKontrol();
    Q_EMIT degisti();
}

void IdefixSoruDenetleyici::acikKontrol() {
    if (akislar_.isEmpty())
        return;
    for (const IdfSoru &q : sorular()) {
        YazmaAkisiTemeli *a = akislar_.value(q.anahtar());
        if (!a || a->asama() != YazmaAsamasi::belirsiz || a->sorguluyor() || !a->govde())
            continue;
        if (q.cevaplandi && q.cevap.trimmed() == govdeMetni(*a->govde(), "cevap")) {
            QCoro::Task<> t = static_cast<CevapAkisi *>(a)->kaydedildiSay();
            Q_UNUSED(t)
        }
    }
}

void IdefixSoruDenetleyici::turSec(const QString &tur) {
    tur_ = tur;
    yukleBaslat();
}

void IdefixSoruDenetleyici::durumSec(const QString &durum) {
    durum_ = durum;
    yukleBaslat();
}

void IdefixSoruDenetleyici::aramaYaz(const QString &metin) {
    arama_ = metin;
    aramaZamanlayici_.start();
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::yaz(QString anahtar, QString yol,
                                                                        Json govde, QString oneri,
                                                                        QString tamamMetni,
                                                                        std::chrono::milliseconds alim) {
    QPointer<IdefixSoruDenetleyici> ben(this);
    mesgul_ = true;
    Q_EMIT degisti();
    const QString kimlik = kimlikler_[anahtar].al(QString::fromStdString(govde.dump()));
    const KanalIstemci istemci = istemci_;
    KanalYazimSonucu s;
    try {
        QCoro::Task<Json> t = istemci.yaz(yol, govde, kimlik, alim);
        const Json zarf = co_await std::move(t);
        s = {KanalSonuc::tamam, kanalMesaj(zarf)};
        if (s.metin.isEmpty())
            s.metin = tamamMetni;
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        s.sonuc = kanalHataSonucu(e);
        s.metin = s.sonuc == KanalSonuc::hata ? kanalHataMetni(e) : idfIadeBelirsizNeden(e) + u'\n' + oneri;
    }
    if (!ben)
        co_return std::nullopt;
    kimlikler_[anahtar].sonuc(s.sonuc);
    // An open outcome reads the list too: whether the write arrived shows there.
    if (s.sonuc != KanalSonuc::hata) {
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
        if (!ben)
            co_return std::nullopt;
    }
    mesgul_ = false;
    Q_EMIT degisti();
    co_return s;
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::cevapla(IdfSoru soru, QString metin) {
    if (mesgul_ || !cevapGecerli(metin))
        co_return std::nullopt;
    Json govde{{"tur", soru.tur.toStdString()},
               {"soru_id", soru.soruId.toStdString()},
               {"cevap", metin.trimmed().toStdString()}};
    QCoro::Task<std::optional<KanalYazimSonucu>> t =
        cevapYaz(soru.anahtar(), std::move(govde), soru.baslik());
    co_return co_await std::move(t);
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::cevapYaz(QString anahtar, Json govde,
                                                                             QString baslik) {
    auto *akis = static_cast<CevapAkisi *>(akisAl(anahtar));
    // An open answer of this question: only the same text goes again; another one waits.
    if (akis->asama() == YazmaAsamasi::belirsiz && akis->govde() != govde)
        co_return KanalYazimSonucu{KanalSonuc::hata, kAcikBekliyor};
    QPointer<IdefixSoruDenetleyici> ben(this);
    QPointer<CevapAkisi> ap(akis);
    mesgul_ = true;
    Q_EMIT degisti();
    KanalYazimSonucu s;
    try {
        Json ek{{"baslik", baslik.toStdString()}};
        QCoro::Task<std::optional<Json>> t = akis->yaz(govde, cevapGonderimi(istemci_, govde), std::move(ek));
        const std::optional<Json> zarf = co_await std::move(t);
        s = kanalAkisSonucu(zarf, ap);
    } catch (const std::exception &e) {
        s = {KanalSonuc::hata, QString::fromUtf8(e.what())};
    }
    if (!ben)
        co_return std::nullopt;
    if (s.sonuc == KanalSonuc::tamam && s.metin.isEmpty())
        s.metin = QStringLiteral("Yanıt gönderildi");
    // An open outcome reads the list too: whether the answer arrived shows there.
    if (s.sonuc != KanalSonuc::hata) {
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
        if (!ben)
            co_return std::nullopt;
    }
    mesgul_ = false;
    Q_EMIT degisti();
    co_return s;
}

QList<IdefixSoruDenetleyici::AcikCevap> IdefixSoruDenetleyici::acikCevaplar() const {
    QList<AcikCevap> l;
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it)
        if (std::optional<AcikCevap> a = acikCevap(it.key()))
            l.append(*a);
    std::sort(l.begin(), l.end(),
              [](const AcikCevap &a, const AcikCevap &b) { return a.anahtar < b.anahtar; });
    return l;
}

std::optional<IdefixSoruDenetleyici::AcikCevap>
IdefixSoruDenetleyici::acikCevap(const QString &anahtar) const {
    const YazmaAkisiTemeli *a = akislar_.value(anahtar);
    if (!a || a->asama() != YazmaAsamasi::belirsiz)
        return std::nullopt;
    const Json govde = a->govde().value_or(Json::object());
    return AcikCevap{anahtar, govdeMetni(govde, "tur"), govdeMetni(govde, "soru_id"),
                     govdeMetni(govde, "cevap"), govdeMetni(a->ek(), "baslik")};
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::ayniyiGonder(QString anahtar) {
    const YazmaAkisiTemeli *a = akislar_.value(anahtar);
    if (mesgul_ || !a || a->asama() != YazmaAsamasi::belirsiz || !a->govde())
        co_return std::nullopt;
    Json govde = *a->govde();
    QString baslik = govdeMetni(a->ek(), "baslik");
    QCoro::Task<std::optional<KanalYazimSonucu>> t =
        cevapYaz(std::move(anahtar), std::move(govde), std::move(baslik));
    co_return co_await std::move(t);
}

QCoro::Task<> IdefixSoruDenetleyici::islendiSay(QString anahtar) {
    auto *akis = static_cast<CevapAkisi *>(akislar_.value(anahtar));
    if (mesgul_ || !akis)
        co_return;
    QPointer<IdefixSoruDenetleyici> ben(this);
    QCoro::Task<> t = akis->kaydedildiSay();
    co_await std::move(t);
    if (ben)
        Q_EMIT ben->degisti();
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::senkron() {
    if (mesgul_)
        co_return std::nullopt;
    QCoro::Task<std::optional<KanalYazimSonucu>> t =
        yaz(QStringLiteral("senkron"), QStringLiteral("/kanal-idefix/soru/senkron"), Json{{"tam", "1"}},
            QStringLiteral(
                "Senkron sunucuda sürüyor olabilir. Bir süre bekleyip \"Yenile\" ile sonucu kontrol edin."),
            QStringLiteral("İşlem tamamlandı"), 190s);
    co_return co_await std::move(t);
}

} // namespace tarvix
