#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"

#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_akisi.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

namespace {

using IadeAkis = KanalAkisi;

const QString kOnek = QStringLiteral("idfi:");

QString belirsizMetni(const std::exception_ptr &e, const QString &oneri) {
    return idfIadeBelirsizNeden(e) + u'\n' + oneri;
}

IadeAkis::Gonderim gonderim(const KanalIstemci &istemci, const QString &yol, const Json &govde,
                            const QString &oneri, std::optional<std::chrono::milliseconds> alim) {
    return kanalAkisGonderimi(istemci, yol, govde, oneri, alim, belirsizMetni);
}

std::optional<std::chrono::milliseconds> kayitliAlim(const Json &ek) {
    const qint64 ms = azI(azAlan(ek, "alim_ms"));
    return ms > 0 ? std::optional(std::chrono::milliseconds(ms)) : std::nullopt;
}

// The open write's resend, same body under the same id.
QCoro::Task<KanalYazimSonucu> ayniyiYolla(QPointer<IadeAkis> akis) {
    QCoro::Task<std::optional<Json>> t = akis->tekrarDene();
    const std::optional<Json> zarf = co_await std::move(t);
    co_return kanalAkisSonucu(zarf, akis);
}

} // namespace

std::function<QCoro::Task<Json>(QString)> idfAkisGonderimi(const KanalIstemci &istemci, const QString &yol,
                                                           const Json &govde, const QString &oneri,
                                                           std::optional<std::chrono::milliseconds> alim) {
    return kanalAkisGonderimi(istemci, yol, govde, oneri, alim, belirsizMetni);
}

IdefixIadeDenetleyici::IdefixIadeDenetleyici(Kapsayici &oturum, QObject *ust,
                                             std::shared_ptr<BekleyenYazmalar> bekleyen)
    : QObject(ust), istemci_(oturum), bekleyen_(bekleyen ? std::move(bekleyen) : pzmBekleyenDosyasi(oturum)) {
    aramaZamanlayici_.setSingleShot(true);
    aramaZamanlayici_.setInterval(kAramaBeklemeMs);
    connect(&aramaZamanlayici_, &QTimer::timeout, this, &IdefixIadeDenetleyici::yukleBaslat);
    // What an earlier run left open is taken up as open, under its stored id.
    for (const auto &[anahtar, kayit] : bekleyen_->hepsi())
        if (anahtar.startsWith(kOnek))
            akisAl(anahtar.mid(kOnek.size()), azS(azAlan(kayit.ek, "yol")), azS(azAlan(kayit.ek, "oneri")),
                   kayitliAlim(kayit.ek));
}

IdefixIadeDenetleyici::~IdefixIadeDenetleyici() {
    // A write still in flight finishes without telling anyone; its record stays on disk.
    for (YazmaAkisiTemeli *a : std::as_const(akislar_))
        a->kapat();
}

YazmaAkisiTemeli *IdefixIadeDenetleyici::akisAl(const QString &anahtar, const QString &yol,
                                                const QString &oneri,
                                                std::optional<std::chrono::milliseconds> alim) {
    if (YazmaAkisiTemeli *a = akislar_.value(anahtar))
        return a;
    auto *akis = new IadeAkis({}, {}, pzmYazmaAyari(), this);
    akis->bekleyenDosyasiAyarla(bekleyen_, kOnek + anahtar);
    const KanalIstemci istemci = istemci_;
    if (!yol.isEmpty())
        akis->bekleyeniGeriYukle([istemci, yol, oneri, alim](const Json &govde) {
            return gonderim(istemci, yol, govde, oneri, alim);
        });
    connect(akis, &YazmaAkisiTemeli::degisti, this, &IdefixIadeDenetleyici::degisti);
    akislar_.insert(anahtar, akis);
    akisYollari_.insert(anahtar, yol);
    akisOnerileri_.insert(anahtar, oneri);
    return akis;
}

bool IdefixIadeDenetleyici::yazabilir() const {
    return veri_ && azAlan(*veri_, "yazabilir") == Json(true);
}

QList<IdfIade> IdefixIadeDenetleyici::iadeler() const {
    QList<IdfIade> l;
    if (veri_)
        for (const Json &j : azL(azAlan(*veri_, "iadeler")))
            l.append(IdfIade::fromJson(j));
    return l;
}

qint64 IdefixIadeDenetleyici::ozet(const char *anahtar) const {
    return veri_ ? azI(azAlan(azAlan(*veri_, "ozet"), anahtar)) : 0;
}

QString IdefixIadeDenetleyici::sonSenkron() const {
    return veri_ ? azS(azAlan(*veri_, "son_senkron")) : QString();
}

AzSorgu IdefixIadeDenetleyici::sorgu() const {
    AzSorgu q;
    if (!filtre_.isEmpty())
        q.append({QStringLiteral("filtre"), filtre_});
    const QString a = arama_.trimmed();
    if (!a.isEmpty())
        q.append({QStringLiteral("q"), a});
    return q;
}

void IdefixIadeDenetleyici::yukleBaslat() {
    QCoro::Task<> t = yukle();
    Q_UNUSED(t)
}

QCoro::Task<> IdefixIadeDenetleyici::yukle() {
    QPointer<IdefixIadeDenetleyici> ben(this);
    const int no = ++istekNo_;
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    const KanalIstemci istemci = istemci_;
    AzSorgu q = sorgu();
    std::optional<Json> veri;
    std::exception_ptr hata;
    try {
        QCoro::Task<Json> okuma = istemci.oku(QStringLiteral("/kanal-idefix/iadeler"), std::move(q));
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
        acikYazimlariOku();
    Q_EMIT degisti();
}

void IdefixIadeDenetleyici::acikYazimlariOku() {
    const QList<IdfIade> l = iadeler();
    QList<IadeAkis *> yapilan;
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it) {
        auto *akis = static_cast<IadeAkis *>(it.value());
        if (akis->asama() == YazmaAsamasi::belirsiz && !akis->sorguluyor() &&
            idfIadeYazimiYapildi(akisYollari_.value(it.key()), akis->govde().value_or(Json::object()), l))
            yapilan.append(akis);
    }
    // Settled after the walk: each tells the tab, which draws later.
    for (IadeAkis *akis : std::as_const(yapilan)) {
        QCoro::Task<> t = akis->kaydedildiSay();
        Q_UNUSED(t)
    }
}

void IdefixIadeDenetleyici::aramaYaz(const QString &metin) {
    arama_ = metin;
    aramaZamanlayici_.start();
}

void IdefixIadeDenetleyici::filtreSec(const QString &deger) {
    filtre_ = deger;
    yukleBaslat();
}

bool IdefixIadeDenetleyici::kilitAl() {
    if (mesgul_)
        return false;
    mesgul_ = true;
    Q_EMIT degisti();
    return true;
}

void IdefixIadeDenetleyici::kilidiBirak() {
    mesgul_ = false;
    Q_EMIT degisti();
}

QCoro::Task<KanalYazimSonucu> IdefixIadeDenetleyici::duzYaz(const IdfIadeYazimi &y) {
    const QString kimlik = kimlikler_[y.yazim.yol].al(QString::fromStdString(y.yazim.govde.dump()));
    const KanalIstemci istemci = istemci_;
    QPointer<IdefixIadeDenetleyici> ben(this);
    KanalYazimSonucu s;
    try {
        QCoro::Task<Json> t = istemci.yaz(y.yazim.yol, y.yazim.govde, kimlik, y.yazim.alim);
        const Json zarf = co_await std::move(t);
        s = {KanalSonuc::tamam, kanalMesaj(zarf)};
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        s.sonuc = kanalHataSonucu(e);
        s.metin = s.sonuc == KanalSonuc::hata ? kanalHataMetni(e) : belirsizMetni(e, y.oneri);
    }
    if (ben)
        ben->kimlikler_[y.yazim.yol].sonuc(s.sonuc);
    if (s.sonuc == KanalSonuc::tamam && s.metin.isEmpty())
        s.metin = kTamamlandi;
    co_return s;
}

QCoro::Task<KanalYazimSonucu> IdefixIadeDenetleyici::akistaYaz(const IdfIadeYazimi &y) {
    const QString &anahtar = y.yazim.stokFiyatAnahtari;
    auto *akis = static_cast<IadeAkis *>(akisAl(anahtar, y.yazim.yol, y.oneri, y.yazim.alim));
    akisYollari_.insert(anahtar, y.yazim.yol);
    akisOnerileri_.insert(anahtar, y.oneri);
    QPointer<IadeAkis> ben(akis);
    std::optional<Json> zarf;
    try {
        Json ek{{"yol", y.yazim.yol.toStdString()}, {"oneri", y.oneri.toStdString()}};
        if (y.yazim.alim)
            ek["alim_ms"] = qint64(y.yazim.alim->count());
        QCoro::Task<std::optional<Json>> t = akis->yaz(
            y.yazim.govde, gonderim(istemci_, y.yazim.yol, y.yazim.govde, y.oneri, y.yazim.alim), ek);
        zarf = co_await std::move(t);
    } catch (const std::exception &e) {
        // A changed write while an earlier one of the same row is open: it waits.
        co_return KanalYazimSonucu{KanalSonuc::hata, QString::fromUtf8(e.what())};
    }
    co_return kanalAkisSonucu(zarf, ben);
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixIadeDenetleyici::yaz(IdfIadeYazimi yazim) {
    if (!kilitAl())
        co_return std::nullopt;
    QCoro::Task<KanalYazimSonucu> is =
        yazim.yazim.stokFiyatAnahtari.isEmpty() ? duzYaz(yazim) : akistaYaz(yazim);
    // yazim lives in this frame until the write's task has ended.
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        sonuclandir(std::move(is), yazim.yazim.stokFiyatAnahtari);
    co_return co_await std::move(son);
}

QCoro::Task<KanalYazimSonucu> IdefixIadeDenetleyici::pencereYaz(IdfIadeYazimi yazim) {
    QCoro::Task<KanalYazimSonucu> is = duzYaz(yazim);
    co_return co_await std::move(is);
}

QList<IdefixIadeDenetleyici::AcikYazim> IdefixIadeDenetleyici::acikYazimlar() const {
    QList<AcikYazim> l;
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it)
        if (it.value()->asama() == YazmaAsamasi::belirsiz)
            l.append({it.key(), akisYollari_.value(it.key()), it.value()->govde().value_or(Json::object())});
    std::sort(l.begin(), l.end(),
              [](const AcikYazim &a, const AcikYazim &b) { return a.anahtar < b.anahtar; });
    return l;
}

bool IdefixIadeDenetleyici::acikMi(const QString &anahtar) const {
    const YazmaAkisiTemeli *a = akislar_.value(anahtar);
    return a && a->asama() == YazmaAsamasi::belirsiz;
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixIadeDenetleyici::ayniyiGonder(QString anahtar) {
    auto *akis = static_cast<IadeAkis *>(akislar_.value(anahtar));
    if (mesgul_ || !akis || akis->asama() != YazmaAsamasi::belirsiz)
        co_return std::nullopt;
    kilitAl();
    QCoro::Task<KanalYazimSonucu> is = ayniyiYolla(akis);
    QCoro::Task<std::optional<KanalYazimSonucu>> son = sonuclandir(std::move(is), anahtar);
    co_return co_await std::move(son);
}

QCoro::Task<> IdefixIadeDenetleyici::islendiSay(QString anahtar) {
    auto *akis = static_cast<IadeAkis *>(akislar_.value(anahtar));
    if (mesgul_ || !akis)
        co_return;
    QPointer<IdefixIadeDenetleyici> ben(this);
    QCoro::Task<> t = akis->kaydedildiSay();
    co_await std::move(t);
    if (ben)
        Q_EMIT ben->degisti();
}

QCoro::Task<std::optional<KanalYazimSonucu>>
IdefixIadeDenetleyici::sonuclandir(QCoro::Task<KanalYazimSonucu> is, QString anahtar) {
    QPointer<IdefixIadeDenetleyici> ben(this);
    KanalYazimSonucu s = co_await std::move(is);
    if (!ben)
        co_return std::nullopt;
    if (s.sonuc == KanalSonuc::tamam || s.sonuc == KanalSonuc::belirsiz) {
        if (s.sonuc == KanalSonuc::tamam && s.metin.isEmpty())
            s.metin = kTamamlandi;
        // An open outcome is read back at once: the list shows whether the write was carried out.
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
        if (!ben)
            co_return std::nullopt;
        if (s.sonuc == KanalSonuc::belirsiz && !anahtar.isEmpty() && !acikMi(anahtar) &&
            akislar_.value(anahtar) && akislar_.value(anahtar)->asama() == YazmaAsamasi::basarili)
            s = {KanalSonuc::tamam, kTamamlandi};
    }
    kilidiBirak();
    co_return s;
}

} // namespace tarvix
