#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"

#include "app/ekranlar/pazaryeri/pzm_fatura.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

PzmSiparislerDenetleyici::PzmSiparislerDenetleyici(Kapsayici &oturum, QString kanal, PzmIzinler izinler,
                                                   PzmSiparisSorgusu sorgu, QString acilacak, Ayar ayar,
                                                   QObject *ust)
    : QObject(ust), oturum_(oturum), kanal_(std::move(kanal)), izinler_(izinler), ayar_(std::move(ayar)),
      sorgu_(std::move(sorgu)), ara_(sorgu_.q), sutunlar_(pzmVarsayilanSutunlar()) {
    if (!ayar_.depo)
        ayar_.depo = pzmSutunDeposuProvider();
    acilacak = acilacak.trimmed();
    if (!acilacak.isEmpty())
        acik_ = acilacak;
    aramaZamani_.setSingleShot(true);
    aramaZamani_.setInterval(kAramaBeklemesi);
    connect(&aramaZamani_, &QTimer::timeout, this, [this] { suz(sorgu_.kopya({.q = ara_.trimmed()})); });
    imlecZamani_.setSingleShot(true);
    imlecZamani_.setInterval(kImlecBeklemesi);
    connect(&imlecZamani_, &QTimer::timeout, this, [this] {
        if (imlec_ < 0 || imlec_ >= satirlar_.size())
            return;
        const QString &no = satirlar_[imlec_].siparisNo;
        if (acik_ != no) {
            acik_ = no;
            Q_EMIT acikDegisti();
        }
    });
    connect(&pzmTazelemeProvider(oturum_), &PzmTazeleme::degisti, this, [this] { yukle(true); });
}

PzmSiparislerDenetleyici::~PzmSiparislerDenetleyici() = default;

void PzmSiparislerDenetleyici::baslat() {
    if (const auto s = pzmSutunlariOku(ayar_.depo->oku(kanal_)))
        sutunlar_ = *s;
    if (const auto g = pzmGorunumuOku(ayar_.depo->oku(PzmSutunDeposu::kGorunumAnahtari)))
        gorunum_ = *g;
    yukle();
}

QList<PzmSiparisSatiri> PzmSiparislerDenetleyici::seciliSatirlar() const {
    QList<PzmSiparisSatiri> l;
    for (const PzmSiparisSatiri &s : satirlar_)
        if (secimKumesi_.contains(s.siparisNo))
            l << s;
    return l;
}

const PzmSiparisSatiri *PzmSiparislerDenetleyici::satir(const QString &no) const {
    const int i = satirSirasi(no);
    return i < 0 ? nullptr : &satirlar_[i];
}

int PzmSiparislerDenetleyici::satirSirasi(const QString &no) const {
    if (!satirNolari_.contains(no))
        return -1;
    for (int i = 0; i < satirlar_.size(); ++i)
        if (satirlar_[i].siparisNo == no)
            return i;
    return -1;
}

QCoro::Task<PzmSiparisListesi> PzmSiparislerDenetleyici::_oku(int sayfa) const {
    const PzmIstemci istemci = pzmIstemciProvider(oturum_);
    std::function<QCoro::Task<PzmSiparisListesi>()> islem = [istemci, kanal = kanal_, sorgu = sorgu_, sayfa,
                                                             bugun = ayar_.bugun()] {
        return istemci.siparisler(kanal, sorgu, sayfa, bugun);
    };
    return pzmOkumaTekrarli<PzmSiparisListesi>(std::move(islem), ayar_.bekle);
}

void PzmSiparislerDenetleyici::yukle(bool sessiz) {
    _yukle(sessiz);
}

QCoro::Task<> PzmSiparislerDenetleyici::_yukle(bool sessiz) {
    QPointer<PzmSiparislerDenetleyici> ben(this);
    const int nesil = ++nesil_;
    yukleniyor_ = true;
    if (!sessiz) {
        hata_ = nullptr;
        satirlar_.clear();
        satirNolari_.clear();
    }
    Q_EMIT degisti();
    std::optional<PzmSiparisListesi> liste;
    std::exception_ptr hata;
    try {
        auto gorev = _oku(1);
        PzmSiparisListesi l = co_await std::move(gorev);
        liste = std::move(l);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || ben->nesil_ != nesil)
        co_return;
    if (liste) {
        hata_ = nullptr;
        pzmFaturaBekleyenleriSonuclandir(*pzmBekleyenDosyasi(oturum_), kanal_, liste->satirlar);
        satirlar_ = std::move(liste->satirlar);
        satirNolari_.clear();
        for (const PzmSiparisSatiri &s : satirlar_)
            satirNolari_.insert(s.siparisNo);
        sayfa_ = liste->sayfa;
        toplam_ = liste->toplam;
        dahaVar_ = liste->dahaVar;
        kirpilan_ = liste->kirpilanKanallar;
        if (liste->izinler)
            izinOverride_ = liste->izinler;
        const qsizetype once = secim_.size();
        secim_.removeIf([this](const QString &no) { return !satirNolari_.contains(no); });
        secimKumesi_ = QSet<QString>(secim_.begin(), secim_.end());
        if (imlec_ >= satirlar_.size()) {
            imlec_ = int(satirlar_.size()) - 1;
            Q_EMIT imlecDegisti();
        }
        if (once != secim_.size())
            Q_EMIT secimDegisti();
    } else {
        hata_ = hata;
        // Rows on screen stay after a failed silent reload; only a toast tells.
        if (sessiz && !satirlar_.isEmpty())
            Q_EMIT bildir(QStringLiteral("Liste yenilenemedi"), pzmHataMetni(hata), true);
    }
    yukleniyor_ = false;
    Q_EMIT degisti();
}

void PzmSiparislerDenetleyici::dahaYukle() {
    if (!dahaVar_ || yukleniyor_ || dahaYukleniyor_)
        return;
    _dahaYukle();
}

QCoro::Task<> PzmSiparislerDenetleyici::_dahaYukle() {
    QPointer<PzmSiparislerDenetleyici> ben(this);
    const int nesil = nesil_;
    dahaYukleniyor_ = true;
    Q_EMIT degisti();
    std::optional<PzmSiparisListesi> liste;
    std::exception_ptr hata;
    try {
        auto gorev = _oku(int(sayfa_) + 1);
        PzmSiparisListesi l = co_await std::move(gorev);
        liste = std::move(l);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (ben->nesil_ != nesil)
        co_return; // a first-page load started meanwhile and owns the flags
    dahaYukleniyor_ = false;
    if (liste) {
        const int ilk = int(satirlar_.size());
        for (PzmSiparisSatiri &s : liste->satirlar)
            if (!satirNolari_.contains(s.siparisNo)) {
                satirNolari_.insert(s.siparisNo);
                satirlar_.append(std::move(s));
            }
        sayfa_ = liste->sayfa;
        toplam_ = liste->toplam;
        dahaVar_ = liste->dahaVar;
        if (satirlar_.size() > ilk)
            Q_EMIT satirlarEklendi(ilk);
    } else {
        Q_EMIT bildir(QStringLiteral("Sonraki sayfa alınamadı"), pzmHataMetni(hata), true);
    }
    Q_EMIT degisti();
}

void PzmSiparislerDenetleyici::suz(const PzmSiparisSorgusu &yeni) {
    if (yeni == sorgu_)
        return;
    imlecZamani_.stop();
    sorgu_ = yeni;
    const bool secimVardi = !secim_.isEmpty();
    secim_.clear();
    secimKumesi_.clear();
    imlec_ = -1;
    if (secimVardi)
        Q_EMIT secimDegisti();
    Q_EMIT imlecDegisti();
    yukle(false);
}

QString PzmSiparislerDenetleyici::aramaDegisti(const QString &metin) {
    ara_ = pzmAramaKirp(metin);
    aramaZamani_.start();
    return ara_;
}

void PzmSiparislerDenetleyici::_imlecAyarla(int i) {
    if (i == imlec_)
        return;
    imlec_ = i;
    Q_EMIT imlecDegisti();
}

void PzmSiparislerDenetleyici::imlecTasi(int adim) {
    if (satirlar_.isEmpty())
        return;
    const int n = int(satirlar_.size());
    int yeni = imlec_ >= 0 ? imlec_ + adim : (adim > 0 ? 0 : n - 1);
    yeni = std::clamp(yeni, 0, n - 1);
    _imlecAyarla(yeni);
    imlecZamani_.start();
    if (yeni >= n - kSondanTetik)
        dahaYukle();
}

void PzmSiparislerDenetleyici::ac(const QString &no) {
    imlecZamani_.stop();
    if (acik_ != no) {
        acik_ = no;
        Q_EMIT acikDegisti();
    }
    _imlecAyarla(satirSirasi(no));
    Q_EMIT odakIste(OdakIstegi::liste);
}

void PzmSiparislerDenetleyici::kapat() {
    if (!acik_)
        return;
    acik_.reset();
    Q_EMIT acikDegisti();
}

void PzmSiparislerDenetleyici::secimDegis(const QString &no) {
    if (secimKumesi_.remove(no))
        secim_.removeOne(no);
    else {
        secimKumesi_.insert(no);
        secim_.append(no);
    }
    Q_EMIT secimDegisti();
}

void PzmSiparislerDenetleyici::tumunuSec(bool hepsi) {
    if (hepsi) {
        for (const PzmSiparisSatiri &s : satirlar_)
            if (!secimKumesi_.contains(s.siparisNo)) {
                secimKumesi_.insert(s.siparisNo);
                secim_.append(s.siparisNo);
            }
    } else {
        secim_.clear();
        secimKumesi_.clear();
    }
    Q_EMIT secimDegisti();
}

void PzmSiparislerDenetleyici::gorunumDegis(const QString &gorunum) {
    if (gorunum == gorunum_)
        return;
    gorunum_ = gorunum;
    ayar_.depo->yaz(PzmSutunDeposu::kGorunumAnahtari, {gorunum});
    Q_EMIT gorunumDegisti();
}

void PzmSiparislerDenetleyici::sutunlarDegisti(const QStringList &sutunlar) {
    if (sutunlar.isEmpty() || sutunlar == sutunlar_)
        return;
    sutunlar_ = sutunlar;
    ayar_.depo->yaz(kanal_, sutunlar);
    Q_EMIT gorunumDegisti();
}

void PzmSiparislerDenetleyici::genislikAyarla(int genislik) {
    const bool dar = genislik < kDarSinir;
    if (dar == dar_)
        return;
    dar_ = dar;
    Q_EMIT gorunumDegisti();
}

void PzmSiparislerDenetleyici::ozelTarih(const QDate &bas, const QDate &bit) {
    suz(sorgu_.kopya({.tarih = QStringLiteral("ozel"), .ozelBas = bas, .ozelBit = bit}));
}

void PzmSiparislerDenetleyici::ayDegisti(const QString &ay) {
    const QDate bas = QDate::fromString(ay + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!bas.isValid())
        return;
    ozelTarih(bas, bas.addDays(bas.daysInMonth() - 1));
}

void PzmSiparislerDenetleyici::suzgecleriTemizle() {
    aramaZamani_.stop();
    ara_.clear();
    Q_EMIT aramaMetniDegisti(ara_);
    suz(PzmSiparisSorgusu{});
}

bool PzmSiparislerDenetleyici::tusIstenir(int tus, Qt::KeyboardModifiers mod, Odak odak) const {
    const bool ctrl = mod.testFlag(Qt::ControlModifier);
    if (ctrl && (tus == Qt::Key_F || tus == Qt::Key_P))
        return true;
    if (tus == Qt::Key_Escape)
        return !secim_.isEmpty() || (dar_ && acik_) || odak == Odak::metin || odak == Odak::detay;
    return false;
}

bool PzmSiparislerDenetleyici::tus(int tus, Qt::KeyboardModifiers mod, Odak odak, bool tekrar) {
    const bool ctrl = mod.testFlag(Qt::ControlModifier);
    if (ctrl && tus == Qt::Key_F) {
        Q_EMIT odakIste(OdakIstegi::ara);
        return true;
    }
    if (ctrl && tus == Qt::Key_P) {
        Q_EMIT etiketIstendi();
        return true;
    }
    if (tus == Qt::Key_Escape) {
        if (!secim_.isEmpty()) {
            tumunuSec(false);
            return true;
        }
        if (dar_ && acik_) {
            kapat();
            Q_EMIT odakIste(OdakIstegi::liste);
            return true;
        }
        if (odak == Odak::metin || odak == Odak::detay) {
            Q_EMIT odakIste(OdakIstegi::liste);
            return true;
        }
        return false;
    }
    // The arrows, Space and Enter belong to the list only while it (or the tab itself) has the
    // focus; typed into the search field they are the field's.
    if (odak != Odak::kok && odak != Odak::liste)
        return false;
    switch (tus) {
    case Qt::Key_Down:
        imlecTasi(+1);
        return true;
    case Qt::Key_Up:
        imlecTasi(-1);
        return true;
    case Qt::Key_Space:
        if (tekrar || imlec_ < 0 || imlec_ >= satirlar_.size())
            return false;
        secimDegis(satirlar_[imlec_].siparisNo);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QString hedef;
        if (imlec_ >= 0 && imlec_ < satirlar_.size())
            hedef = satirlar_[imlec_].siparisNo;
        else if (acik_)
            hedef = *acik_;
        if (hedef.isEmpty())
            return false;
        imlecZamani_.stop();
        if (acik_ != hedef) {
            acik_ = hedef;
            Q_EMIT acikDegisti();
        }
        Q_EMIT odakIste(OdakIstegi::detay);
        return true;
    }
    default:
        return false;
    }
}

} // namespace tarvix
