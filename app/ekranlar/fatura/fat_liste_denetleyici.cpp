#include "app/ekranlar/fatura/fat_liste_denetleyici.h"

#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

FatListeDenetleyici::FatListeDenetleyici(Kapsayici &oturum, FatListeSorgusu sorgu, QObject *ust)
    : QObject(ust), oturum_(oturum), sorgu_(std::move(sorgu)),
      secenekIzleme_(fatSeceneklerProvider(oturum).izle(0)) {
    connect(&secenekIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, &FatListeDenetleyici::degisti);
    // Every write elsewhere in the module, F5 and "Yenile" move the counter: the list reloads and
    // keeps the user's place.
    connect(&fatTazelemeProvider(oturum), &FatTazeleme::degisti, this, [this] { yukle(false, true); });
}

FatListeDenetleyici::~FatListeDenetleyici() = default;

const SaglayiciDurumu<FatSecenekler> &FatListeDenetleyici::secenekDurumu() const {
    return secenekIzleme_.durum();
}

std::optional<FatSecenekler> FatListeDenetleyici::secenekler() const {
    return secenekDurumu().deger;
}

bool FatListeDenetleyici::otomatikSutun() const {
    return secenekDurumu().deger && secenekDurumu().deger->otomatikSutun;
}

bool FatListeDenetleyici::sinirli() const {
    if (sayfaSayisiYok_)
        return true;
    const auto &s = secenekDurumu();
    if (s.deger)
        return s.deger->surum < 1;
    return s.hata && FatHata::den(s.hata).etkinDegil();
}

FatIzinler FatListeDenetleyici::izinler() const {
    const auto &s = secenekDurumu();
    return listeIzinleri_.ya(s.deger ? s.deger->izinler : FatIzinler{});
}

FatYetki FatListeDenetleyici::yetki() const {
    return fatYetki(oturum_, izinler());
}

QString FatListeDenetleyici::webYolu() const {
    const QString yedek = QStringLiteral("/faturalar/") + sorgu_.yon;
    const auto &s = secenekDurumu();
    return s.deger ? s.deger->webYolu(sorgu_.yon, yedek) : yedek;
}

std::exception_ptr FatListeDenetleyici::durumKartiHatasi() const {
    const auto &s = secenekDurumu();
    if (!s.deger && s.hata && FatHata::den(s.hata).kod() == 403)
        return s.hata;
    if (yuklemeHatasi_ && satirlar_.isEmpty())
        return yuklemeHatasi_;
    return nullptr;
}

QString FatListeDenetleyici::cariEtiketi() const {
    return sorgu_.cariId > 0 ? cariEtiketi_ : QString();
}

QList<FatSatir> FatListeDenetleyici::seciliSatirlar() const {
    QList<FatSatir> l;
    for (qsizetype i = 0; i < satirlar_.size(); ++i)
        if (secim_.contains(satirlar_.id(i)))
            l << satirlar_.at(i);
    return l;
}

std::optional<FatSatir> FatListeDenetleyici::onizlenenSatir() const {
    const qsizetype i = onizlenen_ ? satirlar_.indeks(*onizlenen_) : -1;
    if (i < 0)
        return std::nullopt;
    return satirlar_.at(i);
}

void FatListeDenetleyici::onizlemeBelgesiAyarla(const FatBelge &belge) {
    onizlemeBelgesi_ = belge;
}

void FatListeDenetleyici::yukle(bool devam, bool secimiKoru) {
    if (devam && (yukleniyor_ || !dahaVar()))
        return;
    if (!devam) {
        ++nesil_;
        // One reading of the clock for the whole load: every page and the period's label count
        // from the same day, even when midnight passes between them.
        bugun_ = QDate::currentDate();
    }
    const int ilk = devam ? int(sayfa_) + 1 : 1;
    const int son = devam ? ilk : (secimiKoru ? std::max<int>(1, int(sayfa_)) : 1);
    std::optional<qint64> imlec;
    if (secimiKoru && odak_ >= 0 && odak_ < satirlar_.size())
        imlec = satirlar_.id(odak_);
    yukleniyor_ = true;
    sonrakiHatasi_ = nullptr;
    if (!devam)
        yuklemeHatasi_ = nullptr;
    Q_EMIT degisti();
    sayfalariAl(QPointer<FatListeDenetleyici>(this), nesil_, devam, secimiKoru, ilk, son, imlec, sorgu_,
                bekle_, bugun_);
}

QCoro::Task<> FatListeDenetleyici::sayfalariAl(QPointer<FatListeDenetleyici> d, int nesil, bool devam,
                                               bool secimiKoru, int ilk, int son, std::optional<qint64> imlec,
                                               FatListeSorgusu sorgu, FatBekleme bekle, QDate bugun) {
    QList<FatSayfa> sayfalar;
    std::exception_ptr hata;
    try {
        for (int p = ilk; p <= son; ++p) {
            // Each attempt asks the screen's session again: the session may have gone during a
            // retry's wait.
            std::function<QCoro::Task<FatSayfa>()> eylem = [d, sorgu, p, bugun]() -> QCoro::Task<FatSayfa> {
                if (!d)
                    throw FatHata(QStringLiteral("İstek iptal edildi."), std::nullopt,
                                  ApiErrorKind::cancelled);
                return fatIstemciProvider(d->oturum_).liste(sorgu, kSayfaBoyutu, true, p, {}, bugun);
            };
            FatSayfa s = co_await fatOkumaTekrarli<FatSayfa>(std::move(eylem), bekle);
            if (!d || d->nesil_ != nesil)
                co_return;
            const bool bitti = s.sayfa >= s.sayfaSayisi;
            sayfalar << std::move(s);
            if (bitti)
                break;
        }
    } catch (...) {
        hata = std::current_exception();
    }
    if (!d || d->nesil_ != nesil)
        co_return;
    if (hata) {
        (devam ? d->sonrakiHatasi_ : d->yuklemeHatasi_) = hata;
    } else {
        d->uygula(sayfalar, devam, secimiKoru, ilk, imlec);
    }
    d->yukleniyor_ = false;
    Q_EMIT d->degisti();
}

void FatListeDenetleyici::uygula(const QList<FatSayfa> &sayfalar, bool devam, bool secimiKoru, int ilk,
                                 std::optional<qint64> imlec) {
    if (sayfalar.isEmpty())
        return;
    if (!devam) {
        satirlar_.temizle();
        onizlemeBelgesi_.reset();
    }
    if (!devam)
        cariEtiketi_.clear();
    for (const FatSayfa &s : sayfalar)
        for (const FatSatir &r : s.satirlar) {
            if (satirlar_.icerir(r.id))
                continue;
            satirlar_.ekle(r);
            // The account filter's name, from the first row that carries it.
            if (cariEtiketi_.isEmpty() && sorgu_.cariId > 0 &&
                (r.cari.id == sorgu_.cariId || r.cari.bagliId == sorgu_.cariId) && !r.cari.ad.isEmpty())
                cariEtiketi_ = r.cari.ad;
        }
    const FatSayfa &sonSayfa = sayfalar.constLast();
    sayfa_ = sonSayfa.sayfa;
    sayfaSayisi_ = sonSayfa.sayfaSayisi;
    toplam_ = sonSayfa.toplam;
    sayfaSayisiYok_ = !sonSayfa.sayfaSayisiVar;
    if (ilk == 1) {
        const FatSayfa &birinci = sayfalar.constFirst();
        if (birinci.sayaclarVar)
            sayaclar_ = birinci.sayaclar;
        toplamlar_ = birinci.toplamlar;
        if (!birinci.izinler.bos())
            listeIzinleri_ = birinci.izinler;
        if (secimiKoru) {
            for (auto it = secim_.begin(); it != secim_.end();)
                it = satirlar_.icerir(*it) ? std::next(it) : secim_.erase(it);
            if (onizlenen_ && !satirlar_.icerir(*onizlenen_))
                onizlenen_.reset();
            const int yeni = imlec ? int(satirlar_.indeks(*imlec)) : -1;
            odak_ = yeni >= 0 ? yeni : std::min(odak_, int(satirlar_.size()) - 1);
        } else {
            secim_.clear();
            odak_ = -1;
            onizlenen_.reset();
        }
    }
    yuklendi_ = true;
}

void FatListeDenetleyici::filtrele(const FatListeSorgusu &sorgu) {
    if (sorgu == sorgu_)
        return;
    sorgu_ = sorgu;
    yukle(false, false);
}

void FatListeDenetleyici::tazele() {
    fatTazele(oturum_, true);
}

void FatListeDenetleyici::detayaGit(qint64 id) {
    fatDetayaGit(oturum_, id, sorgu_.rotaya());
}

void FatListeDenetleyici::odakla(int satir, bool onizle) {
    if (satirlar_.isEmpty())
        return;
    odak_ = std::clamp(satir, 0, int(satirlar_.size()) - 1);
    if (onizle || onizlenen_)
        onizlenen_ = satirlar_.id(odak_);
    Q_EMIT degisti();
    if (odak_ >= satirlar_.size() - 5 && dahaVar())
        yukle(true);
}

void FatListeDenetleyici::secimDegistir(qint64 id, bool secili) {
    if (secili == secim_.contains(id))
        return;
    if (secili)
        secim_.insert(id);
    else
        secim_.remove(id);
    Q_EMIT degisti();
}

void FatListeDenetleyici::hepsiniSec(bool secili) {
    if (secili)
        for (qsizetype i = 0; i < satirlar_.size(); ++i)
            secim_.insert(satirlar_.id(i));
    else
        secim_.clear();
    Q_EMIT degisti();
}

void FatListeDenetleyici::onizlemeyiKapat() {
    if (!onizlenen_)
        return;
    onizlenen_.reset();
    Q_EMIT degisti();
}

void FatListeDenetleyici::esc() {
    if (!secim_.isEmpty()) {
        secim_.clear();
        Q_EMIT degisti();
        return;
    }
    onizlemeyiKapat();
}

bool FatListeDenetleyici::tus(int tus, Qt::KeyboardModifiers d, bool tekrar) {
    const bool ctrl = d.testFlag(Qt::ControlModifier);
    if (tus == Qt::Key_Down) {
        if (satirlar_.isEmpty())
            return false;
        odakla(odak_ < 0 ? 0 : odak_ + 1);
        return true;
    }
    if (tus == Qt::Key_Up) {
        if (satirlar_.isEmpty())
            return false;
        odakla(std::max(0, odak_ - 1));
        return true;
    }
    if (tekrar)
        return false;
    const bool imlecte = odak_ >= 0 && odak_ < satirlar_.size();
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && imlecte) {
        detayaGit(satirlar_.id(odak_));
        return true;
    }
    if (tus == Qt::Key_Space && imlecte) {
        const qint64 id = satirlar_.id(odak_);
        secimDegistir(id, !secim_.contains(id));
        return true;
    }
    if (tus == Qt::Key_A && ctrl) {
        hepsiniSec(true);
        return true;
    }
    if (tus == Qt::Key_P && ctrl && imlecte) {
        const FatSatir s = satirlar_.at(odak_);
        if (s.yeniBicim && (s.belge.var || s.belge.uzak))
            Q_EMIT belgeIstendi(s, QStringLiteral("pdf"), QStringLiteral("yazdir"));
        return true;
    }
    return false;
}

} // namespace tarvix
