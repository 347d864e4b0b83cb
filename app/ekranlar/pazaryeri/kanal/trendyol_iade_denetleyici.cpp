#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_denetleyici.h"

#include "app/ekranlar/pazaryeri/kanal/kanal_akisi.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

namespace tarvix {

namespace {

const QString kOnek = QStringLiteral("tyi:");
// Each completes "Tekrar denemeden önce …" of the open outcome's text.
const QString kOneri = QStringLiteral("\"Durumu sorgula\" ile işaretin sunucuda olup olmadığına bakın");
const QString kSenkronOneri = QStringLiteral("listeyi yenileyip son senkron zamanına bakın");

KanalAkisi::Gonderim isaretGonderimi(const KanalIstemci &istemci, const Json &govde) {
    return kanalAkisGonderimi(istemci, kTyGonderildiYolu, govde, kOneri, std::nullopt, kanalBelirsizMetni);
}

// The read-back of an open mark: the claim's package in the state the body asked for means it was
// stored; any other state, or no such claim, means it was not.
QCoro::Task<std::optional<Json>> isaretiOku(KanalIstemci istemci, QString claimId, bool isaretle) {
    QCoro::Task<Json> t = istemci.oku(TrendyolIadeDenetleyici::kListeYolu);
    const Json veri = co_await std::move(t);
    for (const Json &j : azL(azAlan(veri, "iadeler")))
        if (azS(azAlan(j, "claim_id")) == claimId) {
            const TyIade i = TyIade::fromJson(j);
            if (i.redPaket && i.redPaket->gonderildi == isaretle)
                co_return Json{{"success", true}, {"message", "Kaydedildi"}};
            co_return std::nullopt;
        }
    co_return std::nullopt;
}

bool isaretMi(const Json &govde) {
    return azS(azAlan(govde, "gonderildi")) == u"1";
}

QCoro::Task<KanalYazimSonucu> akistaIsaretle(QPointer<KanalAkisi> akis, Json govde, Json ek,
                                             KanalAkisi::Gonderim gonderim) {
    std::optional<Json> zarf;
    try {
        QCoro::Task<std::optional<Json>> t = akis->yaz(std::move(govde), std::move(gonderim), std::move(ek));
        zarf = co_await std::move(t);
    } catch (const std::exception &e) {
        // A changed mark while an earlier one of the same claim is open: it waits.
        co_return KanalYazimSonucu{KanalSonuc::hata, QString::fromUtf8(e.what())};
    }
    co_return kanalAkisSonucu(zarf, akis);
}

QCoro::Task<KanalYazimSonucu> ayniyiYolla(QPointer<KanalAkisi> akis) {
    QCoro::Task<std::optional<Json>> t = akis->tekrarDene();
    const std::optional<Json> zarf = co_await std::move(t);
    co_return kanalAkisSonucu(zarf, akis);
}

QCoro::Task<KanalYazimSonucu> geriOkut(QPointer<KanalAkisi> akis) {
    QCoro::Task<YazmaSorgusu> t = akis->durumuSor();
    const YazmaSorgusu s = co_await std::move(t);
    switch (s) {
    case YazmaSorgusu::tamamlandi:
        co_return KanalYazimSonucu{KanalSonuc::tamam, QStringLiteral("İşaret sunucuda kayıtlı.")};
    case YazmaSorgusu::yok:
        co_return KanalYazimSonucu{KanalSonuc::belirsiz,
                                   QStringLiteral("İşaret sunucuya ulaşmamış; aynısını gönderebilirsiniz.")};
    default:
        break;
    }
    co_return KanalYazimSonucu{KanalSonuc::belirsiz, QStringLiteral("Durum sorgulanamadı; biraz sonra tekrar "
                                                                    "deneyin.")};
}

QCoro::Task<KanalYazimSonucu> duzSenkron(KanalIstemci istemci, QString kimlik) {
    try {
        QCoro::Task<Json> t =
            istemci.yaz(TrendyolIadeDenetleyici::kSenkronYolu, Json::object(), std::move(kimlik));
        const Json zarf = co_await std::move(t);
        QString m = kanalMesaj(zarf);
        co_return KanalYazimSonucu{KanalSonuc::tamam,
                                   m.isEmpty() ? QStringLiteral("İadeler senkronlandı") : m};
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        const KanalSonuc s = kanalHataSonucu(e);
        co_return KanalYazimSonucu{s, s == KanalSonuc::hata ? kanalHataMetni(e)
                                                            : kanalBelirsizMetni(e, kSenkronOneri)};
    }
}

} // namespace

TrendyolIadeDenetleyici::TrendyolIadeDenetleyici(Kapsayici &oturum, QObject *ust,
                                                 std::shared_ptr<BekleyenYazmalar> bekleyen,
                                                 std::function<QDate()> bugun)
    : QObject(ust), istemci_(oturum), bekleyen_(bekleyen ? std::move(bekleyen) : pzmBekleyenDosyasi(oturum)),
      bugun_(std::move(bugun)) {
    aramaZamanlayici_.setSingleShot(true);
    aramaZamanlayici_.setInterval(kAramaBeklemeMs);
    connect(&aramaZamanlayici_, &QTimer::timeout, this, &TrendyolIadeDenetleyici::yukleBaslat);
    // What an earlier run left open is taken up as open, under its stored id.
    for (const auto &[anahtar, kayit] : bekleyen_->hepsi())
        if (anahtar.startsWith(kOnek))
            akisAl(anahtar.mid(kOnek.size()));
}

TrendyolIadeDenetleyici::~TrendyolIadeDenetleyici() {
    // A write still in flight finishes without telling anyone; its record stays on disk.
    for (YazmaAkisiTemeli *a : std::as_const(akislar_))
        a->kapat();
}

YazmaAkisiTemeli *TrendyolIadeDenetleyici::akisAl(const QString &claimId) {
    if (YazmaAkisiTemeli *a = akislar_.value(claimId))
        return a;
    const KanalIstemci istemci = istemci_;
    auto govdeSahibi = std::make_shared<QPointer<KanalAkisi>>();
    auto *akis = new KanalAkisi(
        {},
        [istemci, claimId, govdeSahibi](QString) {
            const QPointer<KanalAkisi> a = *govdeSahibi;
            const bool isaretle = a && a->govde() && isaretMi(*a->govde());
            return isaretiOku(istemci, claimId, isaretle);
        },
        pzmYazmaAyari(), this);
    *govdeSahibi = akis;
    akis->bekleyenDosyasiAyarla(bekleyen_, kOnek + claimId);
    akis->bekleyeniGeriYukle([istemci](const Json &govde) { return isaretGonderimi(istemci, govde); });
    connect(akis, &YazmaAkisiTemeli::degisti, this, &TrendyolIadeDenetleyici::degisti);
    akislar_.insert(claimId, akis);
    return akis;
}

bool TrendyolIadeDenetleyici::yazabilir() const {
    return veri_ && azAlan(*veri_, "yazabilir") == Json(true);
}

QList<TyIade> TrendyolIadeDenetleyici::iadeler() const {
    QList<TyIade> l;
    if (veri_)
        for (const Json &j : azL(azAlan(*veri_, "iadeler")))
            l.append(TyIade::fromJson(j));
    return l;
}

qint64 TrendyolIadeDenetleyici::ozet(const char *anahtar) const {
    return veri_ ? azI(azAlan(azAlan(*veri_, "ozet"), anahtar)) : 0;
}

QString TrendyolIadeDenetleyici::sonSenkron() const {
    return veri_ ? azS(azAlan(*veri_, "son_senkron")) : QString();
}

AzSorgu TrendyolIadeDenetleyici::sorgu() const {
    AzSorgu q;
    if (!filtre_.isEmpty())
        q.append({QStringLiteral("filtre"), filtre_});
    const QString a = arama_.trimmed();
    if (!a.isEmpty())
        q.append({QStringLiteral("q"), a});
    return q;
}

QDate TrendyolIadeDenetleyici::bugun() const {
    return bugun_ ? bugun_() : QDate::currentDate();
}

void TrendyolIadeDenetleyici::yukleBaslat() {
    QCoro::Task<> t = yukle();
    Q_UNUSED(t)
}

QCoro::Task<> TrendyolIadeDenetleyici::yukle() {
    QPointer<TrendyolIadeDenetleyici> ben(this);
    const int no = ++istekNo_;
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    const KanalIstemci istemci = istemci_;
    AzSorgu q = sorgu();
    std::optional<Json> veri;
    std::exception_ptr hata;
    try {
        QCoro::Task<Json> okuma = istemci.oku(kListeYolu, std::move(q));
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

void TrendyolIadeDenetleyici::aramaYaz(const QString &metin) {
    arama_ = metin;
    aramaZamanlayici_.start();
}

void TrendyolIadeDenetleyici::filtreSec(const QString &anahtar) {
    filtre_ = anahtar;
    yukleBaslat();
}

void TrendyolIadeDenetleyici::kutuDokun(const QString &anahtar) {
    filtreSec(filtre_ == anahtar ? QString() : anahtar);
}

bool TrendyolIadeDenetleyici::kilitAl() {
    if (mesgul_)
        return false;
    mesgul_ = true;
    Q_EMIT degisti();
    return true;
}

void TrendyolIadeDenetleyici::kilidiBirak() {
    mesgul_ = false;
    Q_EMIT degisti();
}

QCoro::Task<std::optional<KanalYazimSonucu>> TrendyolIadeDenetleyici::senkron() {
    if (!kilitAl())
        co_return std::nullopt;
    const QString kimlik = senkronKimligi_.al(QStringLiteral("senkron"));
    QPointer<TrendyolIadeDenetleyici> ben(this);
    QCoro::Task<KanalYazimSonucu> is = duzSenkron(istemci_, kimlik);
    KanalYazimSonucu s = co_await std::move(is);
    if (!ben)
        co_return std::nullopt;
    senkronKimligi_.sonuc(s.sonuc);
    if (s.sonuc == KanalSonuc::tamam) {
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
        if (!ben)
            co_return std::nullopt;
    }
    kilidiBirak();
    co_return s;
}

QCoro::Task<std::optional<KanalYazimSonucu>> TrendyolIadeDenetleyici::gonderildi(QString claimId,
                                                                                 bool isaretle) {
    if (!kilitAl())
        co_return std::nullopt;
    QPointer<KanalAkisi> akis(static_cast<KanalAkisi *>(akisAl(claimId)));
    Json govde = tyGonderildiGovdesi(claimId, isaretle);
    KanalAkisi::Gonderim g = isaretGonderimi(istemci_, govde);
    QCoro::Task<KanalYazimSonucu> is = akistaIsaretle(akis, std::move(govde), Json::object(), std::move(g));
    QCoro::Task<std::optional<KanalYazimSonucu>> son = bitir(std::move(is));
    co_return co_await std::move(son);
}

std::optional<bool> TrendyolIadeDenetleyici::acikIsaret(const QString &claimId) const {
    const auto *a = static_cast<const KanalAkisi *>(akislar_.value(claimId));
    if (!a || a->asama() != YazmaAsamasi::belirsiz)
        return std::nullopt;
    return a->govde() && isaretMi(*a->govde());
}

QCoro::Task<std::optional<KanalYazimSonucu>> TrendyolIadeDenetleyici::ayniyiGonder(QString claimId) {
    auto *akis = static_cast<KanalAkisi *>(akislar_.value(claimId));
    if (!akis || akis->asama() != YazmaAsamasi::belirsiz || !kilitAl())
        co_return std::nullopt;
    QCoro::Task<KanalYazimSonucu> is = ayniyiYolla(akis);
    QCoro::Task<std::optional<KanalYazimSonucu>> son = bitir(std::move(is));
    co_return co_await std::move(son);
}

QCoro::Task<std::optional<KanalYazimSonucu>> TrendyolIadeDenetleyici::durumuSor(QString claimId) {
    auto *akis = static_cast<KanalAkisi *>(akislar_.value(claimId));
    if (!akis || akis->asama() != YazmaAsamasi::belirsiz || !kilitAl())
        co_return std::nullopt;
    QCoro::Task<KanalYazimSonucu> is = geriOkut(akis);
    QCoro::Task<std::optional<KanalYazimSonucu>> son = bitir(std::move(is));
    co_return co_await std::move(son);
}

QCoro::Task<std::optional<KanalYazimSonucu>>
TrendyolIadeDenetleyici::bitir(QCoro::Task<KanalYazimSonucu> is) {
    QPointer<TrendyolIadeDenetleyici> ben(this);
    KanalYazimSonucu s = co_await std::move(is);
    if (!ben)
        co_return std::nullopt;
    if (s.sonuc == KanalSonuc::tamam && s.metin.isEmpty())
        s.metin = QStringLiteral("Kaydedildi");
    // Whatever the outcome, the band shows the server's state.
    QCoro::Task<> okuma = yukle();
    co_await std::move(okuma);
    if (!ben)
        co_return std::nullopt;
    kilidiBirak();
    co_return s;
}

} // namespace tarvix
