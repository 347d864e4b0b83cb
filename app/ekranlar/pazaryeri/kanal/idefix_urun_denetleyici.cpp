#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"

#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

namespace {

using IdfAkis = YazmaAkisi<Json, PzmHata>;

// The flow reads its failures as the hub's records: the channel screens' rule decides which are
// refused for certain, everything else stays open.
PzmHata akisHatasi(const std::exception_ptr &e) {
    std::optional<int> kod;
    ApiErrorKind tur = ApiErrorKind::unknown;
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const ApiException &a) {
        kod = a.kod();
        tur = a.kind();
    } catch (...) {
    }
    PzmHata h(kanalHataMetni(e), kod, tur);
    if (kanalHataSonucu(e) == KanalSonuc::hata)
        return h;
    return PzmHata(h.belirsizKopyasi(IdefixUrunDenetleyici::kBelirsizMetin));
}

// A plain coroutine function, never a lambda: the flow's send of one body under its id.
QCoro::Task<Json> akistaGonder(KanalIstemci istemci, QString yol, Json govde, QString kimlik,
                               std::optional<std::chrono::milliseconds> alim) {
    std::exception_ptr e;
    try {
        QCoro::Task<Json> t = istemci.yaz(std::move(yol), std::move(govde), std::move(kimlik), alim);
        co_return co_await std::move(t);
    } catch (...) {
        e = std::current_exception();
    }
    throw akisHatasi(e);
}

IdfAkis::Gonderim gonderim(const KanalIstemci &istemci, const QString &yol, const Json &govde,
                           std::optional<std::chrono::milliseconds> alim) {
    return [istemci, yol, govde, alim](QString kimlik) {
        return akistaGonder(istemci, yol, govde, std::move(kimlik), alim);
    };
}

// The answer limit a pending record keeps ("alim_ms"), so a resend after a restart waits as long.
std::optional<std::chrono::milliseconds> kayitliAlim(const Json &ek) {
    const qint64 ms = azI(azAlan(ek, "alim_ms"));
    return ms > 0 ? std::optional(std::chrono::milliseconds(ms)) : std::nullopt;
}

} // namespace

IdefixUrunDenetleyici::IdefixUrunDenetleyici(Kapsayici &oturum, QObject *ust,
                                             std::shared_ptr<BekleyenYazmalar> bekleyen)
    : QObject(ust), oturum_(oturum), istemci_(oturum),
      bekleyen_(bekleyen ? std::move(bekleyen) : pzmBekleyenDosyasi(oturum)) {
    aramaZamanlayici_.setSingleShot(true);
    aramaZamanlayici_.setInterval(kAramaBeklemeMs);
    connect(&aramaZamanlayici_, &QTimer::timeout, this, [this] {
        sayfa_ = 1;
        yukleBaslat();
    });
    // What an earlier run left open is taken up as open, under its stored id.
    const QString onek = QStringLiteral("idf:");
    for (const auto &[anahtar, kayit] : bekleyen_->hepsi())
        if (anahtar.startsWith(onek))
            akisAl(anahtar.mid(onek.size()), azS(azAlan(kayit.ek, "yol")), kayitliAlim(kayit.ek));
}

YazmaAkisiTemeli *IdefixUrunDenetleyici::akisAl(const QString &anahtar, const QString &yol,
                                                std::optional<std::chrono::milliseconds> alim) {
    if (YazmaAkisiTemeli *a = akislar_.value(anahtar))
        return a;
    auto *akis = new IdfAkis({}, {}, pzmYazmaAyari(), this);
    akis->bekleyenDosyasiAyarla(bekleyen_, QStringLiteral("idf:") + anahtar);
    const KanalIstemci istemci = istemci_;
    if (!yol.isEmpty())
        akis->bekleyeniGeriYukle(
            [istemci, yol, alim](const Json &govde) { return gonderim(istemci, yol, govde, alim); });
    connect(akis, &YazmaAkisiTemeli::degisti, this, &IdefixUrunDenetleyici::degisti);
    akislar_.insert(anahtar, akis);
    akisYollari_.insert(anahtar, yol);
    return akis;
}

QList<IdefixUrunDenetleyici::AcikYazim> IdefixUrunDenetleyici::acikYazimlar() const {
    QList<AcikYazim> l;
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it)
        if (it.value()->asama() == YazmaAsamasi::belirsiz)
            l.append({it.key(), akisYollari_.value(it.key()), it.value()->govde().value_or(Json::object())});
    std::sort(l.begin(), l.end(),
              [](const AcikYazim &a, const AcikYazim &b) { return a.anahtar < b.anahtar; });
    return l;
}

IdefixUrunDenetleyici::~IdefixUrunDenetleyici() {
    // A write still in flight finishes without telling anyone; its record stays on disk.
    for (YazmaAkisiTemeli *a : std::as_const(akislar_))
        a->kapat();
}

bool IdefixUrunDenetleyici::yazabilir() const {
    return veri_ && azAlan(*veri_, "yazabilir") == Json(true);
}

bool IdefixUrunDenetleyici::stokGonder() const {
    return veri_ && azAlan(*veri_, "stok_gonder") == Json(true);
}

QList<IdfUrunSatiri> IdefixUrunDenetleyici::satirlar() const {
    QList<IdfUrunSatiri> l;
    if (veri_)
        for (const Json &j : azL(azAlan(*veri_, "satirlar")))
            l.append(IdfUrunSatiri::fromJson(j));
    return l;
}

AzSorgu IdefixUrunDenetleyici::sorgu() const {
    AzSorgu q;
    const QString a = arama_.trimmed();
    if (!a.isEmpty())
        q.append({QStringLiteral("q"), a});
    if (!filtre_.isEmpty())
        q.append({QStringLiteral("filtre"), filtre_});
    q.append({QStringLiteral("adet"), QString::number(adet_)});
    q.append({QStringLiteral("sayfa"), QString::number(sayfa_)});
    return q;
}

void IdefixUrunDenetleyici::yukleBaslat() {
    QCoro::Task<> t = yukle();
    Q_UNUSED(t)
}

QCoro::Task<> IdefixUrunDenetleyici::yukle() {
    QPointer<IdefixUrunDenetleyici> ben(this);
    const int no = ++istekNo_;
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    const KanalIstemci istemci = istemci_;
    AzSorgu q = sorgu();
    std::optional<Json> veri;
    std::exception_ptr hata;
    try {
        QCoro::Task<Json> okuma = istemci.oku(QStringLiteral("/kanal-idefix/urunler"), std::move(q));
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
    Q_EMIT degisti();
}

void IdefixUrunDenetleyici::aramaYaz(const QString &metin) {
    arama_ = metin;
    aramaZamanlayici_.start();
}

void IdefixUrunDenetleyici::filtreSec(const QString &anahtar) {
    filtre_ = anahtar;
    sayfa_ = 1;
    yukleBaslat();
}

void IdefixUrunDenetleyici::adetSec(int adet) {
    adet_ = (adet == 20 || adet == 50 || adet == 100 || adet == 200) ? adet : 50;
    sayfa_ = 1;
    yukleBaslat();
}

void IdefixUrunDenetleyici::sayfaGit(int sayfa) {
    sayfa_ = std::max(1, sayfa);
    yukleBaslat();
}

QCoro::Task<KanalYazimSonucu> IdefixUrunDenetleyici::duzYaz(const IdfYazim &y) {
    KanalKimligi &k = kimlikler_[y.yol];
    const QString kimlik = k.al(QString::fromStdString(y.govde.dump()));
    const KanalIstemci istemci = istemci_;
    QPointer<IdefixUrunDenetleyici> ben(this);
    KanalYazimSonucu s;
    try {
        QCoro::Task<Json> t = istemci.yaz(y.yol, y.govde, kimlik, y.alim);
        const Json zarf = co_await std::move(t);
        s = {KanalSonuc::tamam, kanalMesaj(zarf)};
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        s.sonuc = kanalHataSonucu(e);
        s.metin = s.sonuc == KanalSonuc::hata ? kanalHataMetni(e) : kBelirsizMetin;
    }
    if (ben)
        ben->kimlikler_[y.yol].sonuc(s.sonuc);
    co_return s;
}

std::optional<Json> IdefixUrunDenetleyici::acikGovde(const QString &anahtar) const {
    const YazmaAkisiTemeli *a = akislar_.value(anahtar);
    if (!a || a->asama() != YazmaAsamasi::belirsiz)
        return std::nullopt;
    return a->govde().value_or(Json::object());
}

QCoro::Task<KanalYazimSonucu> IdefixUrunDenetleyici::gonderimYaz(IdfYazim yazim) {
    QCoro::Task<KanalYazimSonucu> t = akistaYaz(yazim);
    // yazim lives in this frame until the write's task has ended.
    co_return co_await std::move(t);
}

QCoro::Task<KanalYazimSonucu> IdefixUrunDenetleyici::akistaYaz(const IdfYazim &y) {
    auto *akis = static_cast<IdfAkis *>(akisAl(y.stokFiyatAnahtari, y.yol, y.alim));
    akisYollari_.insert(y.stokFiyatAnahtari, y.yol);
    QPointer<IdfAkis> ben(akis);
    std::optional<Json> zarf;
    try {
        Json ek{{"yol", y.yol.toStdString()}};
        if (y.alim)
            ek["alim_ms"] = qint64(y.alim->count());
        QCoro::Task<std::optional<Json>> t =
            akis->yaz(y.govde, gonderim(istemci_, y.yol, y.govde, y.alim), ek);
        zarf = co_await std::move(t);
    } catch (const std::exception &e) {
        // A changed write while an earlier one of the same thing is open: it waits.
        co_return KanalYazimSonucu{KanalSonuc::hata, QString::fromUtf8(e.what())};
    }
    if (zarf)
        co_return KanalYazimSonucu{KanalSonuc::tamam, kanalMesaj(*zarf)};
    if (!ben || ben->asama() == YazmaAsamasi::belirsiz)
        co_return KanalYazimSonucu{KanalSonuc::belirsiz, kBelirsizMetin};
    co_return KanalYazimSonucu{KanalSonuc::hata,
                               ben->hata() ? ben->hata()->message() : QString(kKanalGenelHata)};
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixUrunDenetleyici::yaz(IdfYazim yazim) {
    if (mesgul_)
        co_return std::nullopt;
    mesgul_ = true;
    Q_EMIT degisti();
    QCoro::Task<KanalYazimSonucu> is = yazim.stokFiyatAnahtari.isEmpty() ? duzYaz(yazim) : akistaYaz(yazim);
    // yazim lives in this frame until the write's task has ended.
    QCoro::Task<std::optional<KanalYazimSonucu>> son = sonuclandir(std::move(is));
    co_return co_await std::move(son);
}

namespace {

// The open write's resend, same body under the same id.
QCoro::Task<KanalYazimSonucu> ayniyiYolla(QPointer<IdfAkis> akis) {
    QCoro::Task<std::optional<Json>> t = akis->tekrarDene();
    const std::optional<Json> zarf = co_await std::move(t);
    if (zarf)
        co_return KanalYazimSonucu{KanalSonuc::tamam, kanalMesaj(*zarf)};
    if (!akis || akis->asama() == YazmaAsamasi::belirsiz)
        co_return KanalYazimSonucu{KanalSonuc::belirsiz, IdefixUrunDenetleyici::kBelirsizMetin};
    co_return KanalYazimSonucu{KanalSonuc::hata,
                               akis->hata() ? akis->hata()->message() : QString(kKanalGenelHata)};
}

} // namespace

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixUrunDenetleyici::ayniyiGonder(QString anahtar) {
    auto *akis = static_cast<IdfAkis *>(akislar_.value(anahtar));
    if (mesgul_ || !akis || akis->asama() != YazmaAsamasi::belirsiz)
        co_return std::nullopt;
    mesgul_ = true;
    Q_EMIT degisti();
    QCoro::Task<KanalYazimSonucu> is = ayniyiYolla(akis);
    QCoro::Task<std::optional<KanalYazimSonucu>> son = sonuclandir(std::move(is));
    co_return co_await std::move(son);
}

QCoro::Task<> IdefixUrunDenetleyici::islendiSay(QString anahtar) {
    auto *akis = static_cast<IdfAkis *>(akislar_.value(anahtar));
    if (mesgul_ || !akis)
        co_return;
    QPointer<IdefixUrunDenetleyici> ben(this);
    QCoro::Task<> t = akis->kaydedildiSay();
    co_await std::move(t);
    if (ben)
        Q_EMIT ben->degisti();
}

QCoro::Task<std::optional<KanalYazimSonucu>>
IdefixUrunDenetleyici::sonuclandir(QCoro::Task<KanalYazimSonucu> is) {
    QPointer<IdefixUrunDenetleyici> ben(this);
    KanalYazimSonucu s = co_await std::move(is);
    if (!ben)
        co_return std::nullopt;
    if (s.sonuc == KanalSonuc::tamam) {
        if (s.metin.isEmpty())
            s.metin = kTamamlandi;
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
        if (!ben)
            co_return std::nullopt;
    }
    mesgul_ = false;
    Q_EMIT degisti();
    co_return s;
}

} // namespace tarvix
