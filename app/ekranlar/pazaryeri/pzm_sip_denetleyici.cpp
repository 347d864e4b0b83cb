/*
 * Joins the paged list base to one channel's orders: the base asks _oku for pages, and its hooks
 * fold each reply into the row numbers, the selection and the cursor. satirNolari_ mirrors the
 * rows shown and serves both lookups and duplicate filtering. secim_ keeps the order of choosing
 * while secimKumesi_ answers membership, so the two must change together. Moving the cursor opens
 * an order only through the restartable imlecZamani_, while ac and Enter open at once and stop it.
 * baslat is called after construction, once listeners are connected, because it starts the first
 * load.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"

#include "app/ekranlar/pazaryeri/pzm_fatura.h"
#include "app/ekranlar/pazaryeri/pzm_hata_metni.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

// The base receives a lambda over this before oturum_, kanal_ and ayar_ exist, so it may be called
// only after construction. ara_ reads this->sorgu() because the parameter of that name has already
// been moved into the base.
PzmSiparislerDenetleyici::PzmSiparislerDenetleyici(Kapsayici &oturum, QString kanal, PzmIzinler izinler,
                                                   PzmSiparisSorgusu sorgu, QString acilacak, Ayar ayar,
                                                   QObject *ust)
    : PzmSiparisListeTemeli([this](PzmSiparisSorgusu s, int sayfa) { return _oku(std::move(s), sayfa); },
                            std::move(sorgu), ust),
      oturum_(oturum), kanal_(std::move(kanal)), izinler_(izinler), ayar_(std::move(ayar)),
      ara_(this->sorgu().q), sutunlar_(pzmVarsayilanSutunlar()) {
    // The other methods use depo without a check, so it is filled here.
    if (!ayar_.depo)
        ayar_.depo = pzmSutunDeposuProvider();
    acilacak = acilacak.trimmed();
    if (!acilacak.isEmpty())
        acik_ = acilacak;
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaBeklemesi));
    imlecZamani_.setSingleShot(true);
    imlecZamani_.setInterval(kImlecBeklemesi);
    connect(&imlecZamani_, &QTimer::timeout, this, [this] {
        const QList<PzmSiparisSatiri> &satirlar = this->satirlar();
        // Rows may have changed during the pause, so the index is checked again when the timer
        // fires.
        if (imlec_ < 0 || imlec_ >= satirlar.size())
            return;
        const QString &no = satirlar[imlec_].siparisNo;
        // An empty acik_ compares unequal to any number, so the first order opens through this
        // path too.
        if (acik_ != no) {
            acik_ = no;
            Q_EMIT acikDegisti();
        }
    });
    connect(&pzmTazelemeProvider(oturum_), &PzmTazeleme::degisti, this, [this] { yukle(true); });
}

PzmSiparislerDenetleyici::~PzmSiparislerDenetleyici() = default;

void PzmSiparislerDenetleyici::baslat() {
    // Columns are stored per channel, the view under one key shared by the channels. When nothing
    // usable is stored, the defaults stay.
    if (const auto s = pzmSutunlariOku(ayar_.depo->oku(kanal_)))
        sutunlar_ = *s;
    if (const auto g = pzmGorunumuOku(ayar_.depo->oku(PzmSutunDeposu::kGorunumAnahtari)))
        gorunum_ = *g;
    yukle();
}

const QList<PzmSiparisSatiri> &PzmSiparislerDenetleyici::satirlar() const {
    // The method returns a reference, so the empty case needs a list that outlives the call.
    static const QList<PzmSiparisSatiri> kBos;
    return sonSayfa() ? sonSayfa()->satirlar : kBos;
}

const QList<QString> &PzmSiparislerDenetleyici::kirpilanKanallar() const {
    static const QList<QString> kBos;
    return sonSayfa() ? sonSayfa()->kirpilanKanallar : kBos;
}

QList<PzmSiparisSatiri> PzmSiparislerDenetleyici::seciliSatirlar() const {
    QList<PzmSiparisSatiri> l;
    // The result follows the order of the rows on screen, not the order of choosing in secim_.
    for (const PzmSiparisSatiri &s : satirlar())
        if (secimKumesi_.contains(s.siparisNo))
            l << s;
    return l;
}

// The pointer goes into the current list, so it must not be kept across a load; null means the
// order is not shown.
const PzmSiparisSatiri *PzmSiparislerDenetleyici::satir(const QString &no) const {
    const int i = satirSirasi(no);
    return i < 0 ? nullptr : &satirlar()[i];
}

int PzmSiparislerDenetleyici::satirSirasi(const QString &no) const {
    // The set answers a miss without a scan. sorguDegisti empties it, so lookups then give -1
    // until new rows arrive.
    if (!satirNolari_.contains(no))
        return -1;
    const QList<PzmSiparisSatiri> &l = satirlar();
    for (int i = 0; i < l.size(); ++i)
        if (l[i].siparisNo == no)
            return i;
    return -1;
}

QCoro::Task<PzmSiparisListesi> PzmSiparislerDenetleyici::_oku(PzmSiparisSorgusu sorgu, int sayfa) const {
    const PzmIstemci istemci = pzmIstemciProvider(oturum_);
    // The client, channel, query, page and day are captured by value, so a repeated read asks for
    // the same thing even if midnight passes between attempts.
    std::function<QCoro::Task<PzmSiparisListesi>()> islem =
        [istemci, kanal = kanal_, sorgu = std::move(sorgu), sayfa, bugun = ayar_.bugun()] {
            return istemci.siparisler(kanal, sorgu, sayfa, bugun);
        };
    return pzmOkumaTekrarli<PzmSiparisListesi>(std::move(islem), ayar_.bekle);
}

void PzmSiparislerDenetleyici::ilkSayfaGeldi() {
    const QList<PzmSiparisSatiri> &l = satirlar();
    pzmFaturaBekleyenleriSonuclandir(*pzmBekleyenDosyasi(oturum_), kanal_, l);
    // The set is rebuilt before the selection is pruned, because the pruning tests against it.
    satirNolari_.clear();
    for (const PzmSiparisSatiri &s : l)
        satirNolari_.insert(s.siparisNo);
    if (sonSayfa()->izinler)
        izinOverride_ = sonSayfa()->izinler;
    const qsizetype once = secim_.size();
    secim_.removeIf([this](const QString &no) { return !satirNolari_.contains(no); });
    secimKumesi_ = QSet<QString>(secim_.begin(), secim_.end());
    // With the cursor at 12 and 10 rows left it moves to 9; with no rows it becomes -1, meaning no
    // cursor.
    if (imlec_ >= l.size()) {
        imlec_ = int(l.size()) - 1;
        Q_EMIT imlecDegisti();
    }
    // The step above only removes, so an equal size proves the selection unchanged. With A, B and
    // C chosen and B gone, 3 becomes 2 and the signal goes out.
    if (once != secim_.size())
        Q_EMIT secimDegisti();
}

void PzmSiparislerDenetleyici::ekle(PzmSiparisListesi &gosterilen, PzmSiparisListesi &&yeni) const {
    // satirNolari_ is extended only later, in satirlarEkledi, so repeats inside the same page need
    // their own set. With 100 already shown, a page of 100, 101, 101 adds one row.
    QSet<QString> eklenen;
    for (PzmSiparisSatiri &s : yeni.satirlar)
        if (!satirNolari_.contains(s.siparisNo) && !eklenen.contains(s.siparisNo)) {
            eklenen.insert(s.siparisNo);
            gosterilen.satirlar.append(std::move(s));
        }
    gosterilen.sayfa = yeni.sayfa;
    gosterilen.toplam = yeni.toplam;
    gosterilen.dahaVar = yeni.dahaVar;
}

void PzmSiparislerDenetleyici::satirlarEkledi(int ilk) {
    const QList<PzmSiparisSatiri> &l = satirlar();
    // Earlier rows are already in the set, so only those from ilk on are added.
    for (int i = ilk; i < l.size(); ++i)
        satirNolari_.insert(l[i].siparisNo);
    Q_EMIT satirlarEklendi(ilk);
}

void PzmSiparislerDenetleyici::yuklenemedi(std::exception_ptr hata, bool daha, bool satirVar) {
    // Rows on screen stay after a failed reload or next page; only a toast tells.
    if (daha)
        Q_EMIT bildir(QStringLiteral("Sonraki sayfa alınamadı"), pzmHataMetni(hata), true);
    else if (satirVar)
        Q_EMIT bildir(QStringLiteral("Liste yenilenemedi"), pzmHataMetni(hata), true);
}

void PzmSiparislerDenetleyici::suz(const PzmSiparisSorgusu &yeni) {
    filtrele(yeni);
}

// The selection, cursor and row numbers belong to the old query's rows and are dropped. acik_ is
// left alone, so the open order stays open when the filter changes.
void PzmSiparislerDenetleyici::sorguDegisti() {
    imlecZamani_.stop();
    const bool secimVardi = !secim_.isEmpty();
    secim_.clear();
    secimKumesi_.clear();
    satirNolari_.clear();
    imlec_ = -1;
    if (secimVardi)
        Q_EMIT secimDegisti();
    Q_EMIT imlecDegisti();
}

QString PzmSiparislerDenetleyici::aramaDegisti(const QString &metin) {
    ara_ = pzmAramaKirp(metin);
    // The base class must be named, since the plain name would call this method again without end.
    PzmSiparisListeTemeli::aramaDegisti(ara_);
    return ara_;
}

void PzmSiparislerDenetleyici::_imlecAyarla(int i) {
    if (i == imlec_)
        return;
    imlec_ = i;
    Q_EMIT imlecDegisti();
}

void PzmSiparislerDenetleyici::imlecTasi(int adim) {
    if (satirlar().isEmpty())
        return;
    const int n = int(satirlar().size());
    // Without a cursor, a step down starts at the first row and a step up at the last. With 100
    // rows, -1 becomes 0 or 99, and the clamp holds the cursor at either end.
    int yeni = imlec_ >= 0 ? imlec_ + adim : (adim > 0 ? 0 : n - 1);
    yeni = std::clamp(yeni, 0, n - 1);
    _imlecAyarla(yeni);
    // Each step restarts the pause, so running through the list opens only the row where the
    // cursor comes to rest.
    imlecZamani_.start();
    // With 100 rows this holds from index 95 on; in a list of five or fewer, every step asks for
    // the next page.
    if (yeni >= n - kSondanTetik)
        dahaYukle();
}

void PzmSiparislerDenetleyici::ac(const QString &no) {
    // Otherwise a pending cursor step could replace the order just opened.
    imlecZamani_.stop();
    if (acik_ != no) {
        acik_ = no;
        Q_EMIT acikDegisti();
    }
    // An order that is not among the rows still opens; the cursor then becomes -1.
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
    // remove tells whether the number was there, which decides the direction of the toggle and
    // keeps set and list equal.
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
        // Takes in only the rows loaded so far. Numbers already chosen keep their place in secim_.
        for (const PzmSiparisSatiri &s : satirlar())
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
    // An empty list is refused, so the table is never left without columns and no such state is
    // stored.
    if (sutunlar.isEmpty() || sutunlar == sutunlar_)
        return;
    sutunlar_ = sutunlar;
    ayar_.depo->yaz(kanal_, sutunlar);
    Q_EMIT gorunumDegisti();
}

void PzmSiparislerDenetleyici::genislikAyarla(int genislik) {
    const bool dar = genislik < kDarSinir;
    // Only crossing the limit signals: 1300 to 1200 is silent, 1200 to 1179 is not, and 1180
    // itself still counts as wide.
    if (dar == dar_)
        return;
    dar_ = dar;
    Q_EMIT gorunumDegisti();
}

void PzmSiparislerDenetleyici::ozelTarih(const QDate &bas, const QDate &bit) {
    suz(sorgu().kopya({.tarih = QStringLiteral("ozel"), .ozelBas = bas, .ozelBit = bit}));
}

void PzmSiparislerDenetleyici::ayDegisti(const QString &ay) {
    const QDate bas = QDate::fromString(ay + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!bas.isValid())
        return;
    // The first day is already counted, hence the minus one: a 30-day month adds 29 days and ends
    // on the 30th.
    ozelTarih(bas, bas.addDays(bas.daysInMonth() - 1));
}

void PzmSiparislerDenetleyici::suzgecleriTemizle() {
    // The pending search is stopped first, so text typed just before cannot come back as a query
    // after the clearing.
    aramayiDurdur();
    ara_.clear();
    Q_EMIT aramaMetniDegisti(ara_);
    suz(PzmSiparisSorgusu{});
}

// The Ctrl and Escape conditions repeat those in tus and must change with them, or a key would be
// claimed and then not handled. The arrows, Space and Enter are not claimed.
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
    // Each press undoes one layer: first the selection, then the open order in the narrow layout,
    // then the focus in a field or the detail. With nothing left, false passes the key on.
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
        // Auto-repeat is refused, as a held Space would switch the row on and off.
        if (tekrar || imlec_ < 0 || imlec_ >= satirlar().size())
            return false;
        secimDegis(satirlar()[imlec_].siparisNo);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QString hedef;
        // The cursor's row comes first; without a cursor, Enter goes to the order already open.
        if (imlec_ >= 0 && imlec_ < satirlar().size())
            hedef = satirlar()[imlec_].siparisNo;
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
