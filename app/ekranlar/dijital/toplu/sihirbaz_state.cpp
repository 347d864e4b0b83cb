/*
 * Holds the choices of a batch content wizard (days, time, products, accounts per day) and the
 * rules for moving between its steps. baslangic() applies the link's values and then starts the
 * account load, whose answer goes through hesapOnDoldur() to fill matris, the day-to-accounts
 * table, and may jump to step 3. Edits change the shared fields and emit degisti so that views can
 * read them again. git() asks engel() about each step it passes on the way forward. From step 4
 * on, the methods that edit the selection return without touching it.
 */
#include "app/ekranlar/dijital/toplu/sihirbaz_state.h"

#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace tarvix::dijital_toplu {

namespace {

const QStringList kGunAdlari = {QStringLiteral("Pzt"), QStringLiteral("Sal"), QStringLiteral("Çar"),
                                QStringLiteral("Per"), QStringLiteral("Cum"), QStringLiteral("Cmt"),
                                QStringLiteral("Paz")};

// Gives an invalid QDate for text it cannot read, so callers test isValid() before using the
// result.
QDate gunOku(const QString &anahtar) {
    return QDate::fromString(anahtar, QStringLiteral("yyyy-MM-dd"));
}

QDate ayBasi(const QDate &g) {
    return QDate(g.year(), g.month(), 1);
}

} // namespace

QString Is::etiket() const {
    return gunEtiketi(tarih) + u' ' + saat + QStringLiteral(" · ") + hesapAdi(hesap);
}

QString gunEtiketi(const QString &gun) {
    const QDate g = gunOku(gun);
    if (!g.isValid())
        return gun;
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the minus one: 2024-05-01 is a
    // Wednesday, 3, so index 2 gives "Çar 01.05". An invalid date would give 0 and index -1, which
    // the check above rules out.
    return kGunAdlari.at(g.dayOfWeek() - 1) + u' ' + g.toString(QStringLiteral("dd.MM"));
}

QString hesapAdi(const DjHesap &hesap) {
    // Some servers store the name with its "@" already.
    if (!hesap.kullaniciAdi.isEmpty())
        return hesap.kullaniciAdi.startsWith(u'@') ? hesap.kullaniciAdi : u'@' + hesap.kullaniciAdi;
    return hesap.gorunenAd();
}

// Unreadable text comes back unchanged, so a note can still show what was given.
QString tarihTr(const QString &gun) {
    const QDate g = gunOku(gun);
    return g.isValid() ? g.toString(QStringLiteral("dd.MM.yyyy")) : gun;
}

// Accepts one or two hour digits but exactly two minute digits, and returns a padded time: "9:05"
// becomes "09:05", while "9:5" and "24:00" give nullopt. The padding matters because saatListesi()
// sorts and compares times as text.
std::optional<QString> saatOku(const QString &metin) {
    static const QRegularExpression kBicim(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = kBicim.match(metin.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int s = m.captured(1).toInt();
    const int d = m.captured(2).toInt();
    if (s > 23 || d > 59)
        return std::nullopt;
    return QStringLiteral("%1:%2").arg(s, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

QStringList saatListesi(const QString &saat) {
    QStringList l;
    for (int s = 0; s < 24; ++s) {
        const QString h = QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
        l << h + QStringLiteral(":00") << h + QStringLiteral(":30");
    }
    // A time off the half-hour grid gets its own entry so the current value can still be shown.
    // Text order equals time order for padded values: "09:15" lands between "09:00" and "09:30".
    if (!saat.isEmpty() && !l.contains(saat)) {
        l << saat;
        std::sort(l.begin(), l.end());
    }
    return l;
}

// Deals products in shuffled rounds: a round is used up before the next one starts, so with
// distinct products the counts differ by at most one. Seven items from three products give two
// full rounds and one extra, so 3, 2 and 2. An empty product list gives an empty result.
QList<DjUrun> urunDagit(int adet, const QList<DjUrun> &urunler, QRandomGenerator &rastgele) {
    QList<DjUrun> sonuc;
    QList<DjUrun> tur;
    while (sonuc.size() < adet && !urunler.isEmpty()) {
        if (tur.isEmpty()) {
            tur = urunler;
            std::shuffle(tur.begin(), tur.end(), rastgele);
            // Two rounds could meet on the same product, so a first item equal to the last one
            // dealt moves to the end of its round. With a single product the repeat can't be
            // avoided.
            if (!sonuc.isEmpty() && tur.size() > 1 && tur.first().id == sonuc.last().id)
                tur.append(tur.takeFirst());
        }
        sonuc << tur.takeFirst();
    }
    return sonuc;
}

SihirbazState::SihirbazState(DijitalIstemci istemci, std::shared_ptr<BekleyenYazmalar> bekleyen,
                             Kancalar kancalar, QObject *ust)
    : UrunAramasi(
          [this](QString q) {
              // The base is built before istemci_, so this lambda must not run until construction
              // is over; it reads the member only when a search starts.
              ++aramaNo;
              return urunleriOku(istemci_, std::move(q));
          },
          QString(), ust),
      istemci_(std::move(istemci)), bekleyen_(std::move(bekleyen)), k_(std::move(kancalar)) {
    // Connected here, before outside code can connect, so araniyor and aramaHatasi are already up
    // to date when later direct connections to degisti run.
    connect(this, &SayfaliListeTemeli::degisti, this, [this] { aramayiAynala(); });
    // simdi() calls this hook without a check, and an empty std::function would throw, so a
    // default is put in place first.
    if (!k_.simdi)
        k_.simdi = [] {
            return QDateTime::currentDateTime();
        };
    aramaBeklemesiAyarla(std::chrono::milliseconds(320));
    if (!k_.rastgele)
        k_.rastgele = [] {
            return std::make_unique<QRandomGenerator>(QRandomGenerator::global()->generate());
        };
    ay = buAy();
}

SihirbazState::~SihirbazState() = default;

QDateTime SihirbazState::simdi() const {
    return k_.simdi();
}

QDate SihirbazState::buAy() const {
    return ayBasi(bugun());
}

// An unreadable or impossible month such as "2024-13" falls back to the current one. A usable day
// from the link wins over the month text, and a past month is raised to the current one. The link
// is applied before the account load starts because the answer reads the days, products and
// account it sets.
void SihirbazState::baslangic(const QString &ayMetni, const std::optional<DjTopluOnDoldurma> &onDoldurma) {
    QDate a = buAy();
    const QStringList parcalar = ayMetni.split(u'-');
    if (parcalar.size() == 2) {
        bool y = false, m = false;
        const int yil = parcalar[0].toInt(&y);
        const int aynum = parcalar[1].toInt(&m);
        if (y && m && QDate(yil, aynum, 1).isValid())
            a = QDate(yil, aynum, 1);
    }
    if (onDoldurma) {
        onDoldurmaVar_ = true;
        if (const std::optional<QDate> o = onDoldur(*onDoldurma, simdi()))
            a = ayBasi(*o);
    }
    if (a < buAy())
        a = buAy();
    ay = a;
    hesaplariYukle();
}

// May be called again: the search is reset only the first time. Signals are blocked during that
// reset, so aramayiAynala() does not run and the mirrored fields keep their values.
void SihirbazState::kapat() {
    if (!kapali_) {
        // A search on its way lands nowhere; what the fields show stays.
        const QSignalBlocker sus(this);
        bosalt(sorgu());
    }
    // From here on araDegisti() and urunAra() refuse new searches, and an account answer still on
    // its way is dropped.
    kapali_ = true;
    aramayiDurdur();
    for (const QPointer<Akis> &a : akislar_)
        if (a)
            a->kapat();
}

void SihirbazState::hesaplariYukle() {
    hesaplariYukleIc(this, istemci_);
}

// Clears the old list and error and emits before loading, so views show the waiting state instead
// of the last failure.
void SihirbazState::hesaplariYeniden() {
    hesaplar.reset();
    hesapHatasi = nullptr;
    Q_EMIT degisti();
    hesaplariYukle();
}

// The client is passed by value and lives in the coroutine's frame, so it outlasts the wait even
// if the state is destroyed. After the wait the object is reached only through the QPointer, once
// it is known to exist and to be open.
QCoro::Task<> SihirbazState::hesaplariYukleIc(QPointer<SihirbazState> ben, DijitalIstemci istemci) {
    const QString kapsam = QStringLiteral("tum");
    QCoro::Task<IstekYaniti<DjHesapListesi>> gorev = yanitiBekle(istemci.hesaplar(0, kapsam));
    const IstekYaniti<DjHesapListesi> yanit = co_await std::move(gorev);
    if (!ben || ben->kapali_)
        co_return;
    if (yanit.deger) {
        ben->hesaplar = yanit.deger->bagliHesaplar();
        ben->hesapHatasi = nullptr;
        ben->hesapOnDoldur();
    } else {
        ben->hesapHatasi = yanit.hata;
    }
    Q_EMIT ben->degisti();
}

// Runs when the accounts arrive, the first moment the link's account id can be checked. An unknown
// id is noted and set to 0, and this must come before matrisiTamamla(), which uses it as the
// default.
void SihirbazState::hesapOnDoldur() {
    if (!hesaplar)
        return;
    if (onDolguHesap > 0 && std::none_of(hesaplar->begin(), hesaplar->end(),
                                         [&](const DjHesap &h) { return h.id == onDolguHesap; })) {
        notlar << QStringLiteral("Bağlantıdaki hesap bağlı değil ya da bulunamadı; ilk bağlı hesap seçildi.");
        onDolguHesap = 0;
    }
    matrisiTamamla();
    // Skips to step 3 only for a link that already satisfies the earlier steps, and only while the
    // user is still on step 0, so a late answer doesn't move someone who has gone on.
    if (onDoldurmaVar_ && adim == 0 && !gunler.isEmpty() && !seciliUrunler.isEmpty() &&
        !hesaplar->isEmpty() && icerikSayisi() > 0)
        adim = 3;
}

// The link's account if it is in the list, otherwise the first one; 0 means there is no account to
// offer.
qint64 SihirbazState::varsayilanHesap() const {
    if (!hesaplar || hesaplar->isEmpty())
        return 0;
    if (onDolguHesap > 0)
        for (const DjHesap &h : *hesaplar)
            if (h.id == onDolguHesap)
                return h.id;
    return hesaplar->first().id;
}

// Drops rows of days no longer chosen and gives days without a row the default account. A row that
// exists but is empty is left alone, so a day the user cleared by hand doesn't get the default
// back.
void SihirbazState::matrisiTamamla() {
    for (auto it = matris.begin(); it != matris.end();)
        it = gunler.contains(it.key()) ? std::next(it) : matris.erase(it);
    const qint64 v = varsayilanHesap();
    if (v <= 0)
        return;
    for (const QString &g : gunler)
        if (!matris.contains(g))
            matris.insert(g, {v});
}

// Counts day and account pairs, leaving out ids missing from the loaded list. Three days with two
// accounts give 6, or 3 if one of those accounts is no longer connected. Rows left over from
// removed days don't count, since the loop follows gunler.
int SihirbazState::icerikSayisi() const {
    if (!hesaplar)
        return 0;
    QSet<qint64> bagli;
    for (const DjHesap &h : *hesaplar)
        bagli.insert(h.id);
    int n = 0;
    for (const QString &g : gunler)
        for (qint64 id : matris.value(g))
            n += bagli.contains(id);
    return n;
}

// gunler keeps the order of selection; its yyyy-MM-dd keys sort by date when sorted as text.
QStringList SihirbazState::siraliGunler() const {
    QStringList l = gunler;
    std::sort(l.begin(), l.end());
    return l;
}

// Missing or unreadable parts count as 0 and the rest is clamped, so the QTime is valid whatever
// saat holds: "25:70" gives 23:59.
QDateTime SihirbazState::zaman(const QDate &gun) const {
    const QStringList p = saat.split(u':');
    const int s = p.value(0).toInt();
    const int d = p.size() > 1 ? p[1].toInt() : 0;
    return QDateTime(gun, QTime(std::clamp(s, 0, 23), std::clamp(d, 0, 59)));
}

bool SihirbazState::gunSecilebilir(const QDate &gun) const {
    const QDateTime su = simdi();
    if (gun < su.date())
        return false;
    if (gun > su.date())
        return true;
    // Today needs strictly more than 30 minutes of lead: at 14:00 sharp, 14:30 is refused and
    // 14:31 accepted. Later days pass whatever the time.
    return zaman(gun) > su.addSecs(1800);
}

// Applies the link's values and returns the day it selected, or nullopt if there was none. Values
// that had to be replaced or refused leave a line in notlar. The time is read first because the
// check for today depends on saat through zaman().
std::optional<QDate> SihirbazState::onDoldur(const DjTopluOnDoldurma &d, const QDateTime &su) {
    if (!d.saat.trimmed().isEmpty()) {
        if (const std::optional<QString> s = saatOku(d.saat))
            saat = *s;
        else
            notlar << QStringLiteral("Bağlantıdaki saat okunamadı; ") + saat + QStringLiteral(" kullanıldı.");
    }
    if (!d.tur.isEmpty()) {
        if (d.tur == u"post" || d.tur == u"story") {
            icerikTuru = d.tur;
        } else {
            icerikTuru = QStringLiteral("post");
            notlar << QStringLiteral("Toplu üretimde yalnız Gönderi ve Hikaye desteklenir; \"") +
                          dijital::icerikTuruAdi(d.tur) + QStringLiteral("\" yerine Gönderi seçildi.");
        }
    }
    std::optional<QDate> sonuc;
    if (!d.tarih.isEmpty()) {
        static const QRegularExpression kBicim(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        // The pattern fixes the shape and gunOku() then rejects days that don't exist, such as
        // 2024-02-30.
        QDate g = kBicim.match(d.tarih).hasMatch() ? gunOku(d.tarih) : QDate();
        const QDate bu = su.date();
        if (!g.isValid()) {
            notlar << QStringLiteral("Bağlantıdaki tarih okunamadı; lütfen gün seçin.");
        } else if (g < bu) {
            notlar << QStringLiteral("Bağlantıdaki tarih (") + tarihTr(d.tarih) +
                          QStringLiteral(") geçmişte kaldı; lütfen ileri bir gün seçin.");
        } else {
            if (g == bu && !(zaman(bu) > su.addSecs(1800))) {
                QDateTime t = su.addSecs(1800);
                const QTime tt = t.time();
                // Rounds now plus 30 minutes up to the next half hour, always past the limit that
                // gunSecilebilir() tests. At 13:50, 14:20 becomes 14:30; at 14:00, 14:30 becomes
                // 15:00.
                t = tt.minute() < 30 ? QDateTime(t.date(), QTime(tt.hour(), 30))
                                     : QDateTime(t.date(), QTime(tt.hour(), 0)).addSecs(3600);
                if (t.date() == bu) {
                    const QString eski = saat;
                    saat = t.time().toString(QStringLiteral("HH:mm"));
                    notlar << QStringLiteral("Bağlantıdaki saat (") + eski +
                                  QStringLiteral(") geçmiş ya da çok yakın; ") + saat +
                                  QStringLiteral(" olarak düzeltildi.");
                } else {
                    // Rounding crossed midnight, as at 23:05, where 23:35 becomes 00:00. The day
                    // moves to tomorrow and the requested time stays as it was.
                    g = g.addDays(1);
                    notlar << QStringLiteral("Bugün için uygun saat kalmadı; içerik yarına (") +
                                  tarihTr(dijital::tarihAnahtari(g)) + QStringLiteral(") alındı.");
                }
            }
            const QString anahtar = dijital::tarihAnahtari(g);
            if (!gunler.contains(anahtar))
                gunler << anahtar;
            sonuc = g;
        }
    }
    if (d.urun > 0 && !seciliMi(d.urun)) {
        // Only the id and a name are known here; ilkSayfaGeldi() swaps in the full record if a
        // search result contains this id.
        DjUrun u;
        u.id = d.urun;
        u.ad = d.urunAd.isEmpty() ? QStringLiteral("Ürün #") + QString::number(d.urun) : d.urunAd;
        seciliUrunler << u;
    }
    // Stored unchecked, since the accounts aren't loaded yet; hesapOnDoldur() verifies it.
    onDolguHesap = d.hesap;
    return sonuc;
}

void SihirbazState::saatDegisti(const QString &yeni) {
    if (yeni.isEmpty() || calisiyor || adim >= 4)
        return;
    saat = yeni;
    const QString bugunK = dijital::tarihAnahtari(bugun());
    // A new time can only rule out today, so that is the one day tested. Its row in matris goes
    // too, so choosing today again starts from the default account.
    if (gunler.contains(bugunK) && !gunSecilebilir(bugun())) {
        gunler.removeAll(bugunK);
        matris.remove(bugunK);
        if (k_.bildirim)
            k_.bildirim(QStringLiteral("Bugün seçimden çıkarıldı"),
                        yeni + QStringLiteral(" saatine 30 dakikadan az kaldı ya da geçti."));
    }
    Q_EMIT degisti();
}

// Removing a day leaves its row in matris until matrisiTamamla() next runs, so a day added back
// before then keeps its accounts.
void SihirbazState::gunDegistir(const QDate &gun) {
    if (adim >= 4 || !gunSecilebilir(gun))
        return;
    const QString a = dijital::tarihAnahtari(gun);
    if (gunler.contains(a))
        gunler.removeAll(a);
    else
        gunler << a;
    Q_EMIT degisti();
}

// "temizle" empties the selection in all months; the other choices replace only the days of the
// month on show. A value other than "haftaici" or "gunasiri" takes each selectable day.
void SihirbazState::hizliSec(const QString &tur) {
    if (adim >= 4)
        return;
    if (tur == u"temizle") {
        gunler.clear();
        Q_EMIT degisti();
        return;
    }
    const QString onek = ay.toString(QStringLiteral("yyyy-MM-"));
    gunler.erase(
        std::remove_if(gunler.begin(), gunler.end(), [&](const QString &g) { return g.startsWith(onek); }),
        gunler.end());
    int secilebilir = 0;
    for (int n = 1; n <= ay.daysInMonth(); ++n) {
        const QDate g(ay.year(), ay.month(), n);
        if (!gunSecilebilir(g))
            continue;
        bool ekle = true;
        if (tur == u"haftaici")
            ekle = g.dayOfWeek() <= 5;
        else if (tur == u"gunasiri")
            ekle = secilebilir % 2 == 0;
        ++secilebilir;
        if (ekle)
            gunler << dijital::tarihAnahtari(g);
    }
    Q_EMIT degisti();
}

bool SihirbazState::oncekiAyVar() const {
    return ay > buAy();
}

bool SihirbazState::sonrakiAyVar() const {
    return ay < buAy().addMonths(12);
}

// Keeps the calendar between the current month and twelve months later, the same limits
// oncekiAyVar() and sonrakiAyVar() report.
void SihirbazState::ayaGit(int fark) {
    const QDate a = ay.addMonths(fark);
    if (a < buAy() || a > buAy().addMonths(12))
        return;
    ay = a;
    Q_EMIT degisti();
}

void SihirbazState::araDegisti(const QString &metin) {
    if (!kapali_)
        aramaDegisti(metin);
}

// A single character is ignored, while empty text does start a search.
void SihirbazState::urunAra(QString metin) {
    metin = metin.trimmed();
    if (metin.size() == 1 || kapali_)
        return;
    // The same text again reads again (the step's first search, a retry).
    QCoro::Task<> t = oku(std::move(metin), true);
    // The handle can be dropped: a QCoro task starts at once and runs on without it.
    Q_UNUSED(t)
}

QCoro::Task<QList<DjUrun>> SihirbazState::urunleriOku(DijitalIstemci istemci, QString metin) {
    QCoro::Task<QList<DjUrun>> gorev = istemci.urunler(std::move(metin));
    QList<DjUrun> l = co_await std::move(gorev);
    co_return l;
}

// Needs a page to have arrived, because sonSayfa() is dereferenced. Chosen products found in it
// take the fresh record and keep their place in the selection.
void SihirbazState::ilkSayfaGeldi() {
    const QList<DjUrun> &liste = *sonSayfa();
    sonuclar = liste;
    for (const DjUrun &u : liste)
        for (DjUrun &s : seciliUrunler)
            if (s.id == u.id)
                s = u;
}

void SihirbazState::aramayiAynala() {
    araniyor = yukleniyor();
    // A previous error is hidden while a new search runs.
    aramaHatasi = araniyor ? nullptr : yuklemeHatasi();
}

bool SihirbazState::seciliMi(qint64 id) const {
    return std::any_of(seciliUrunler.begin(), seciliUrunler.end(),
                       [&](const DjUrun &u) { return u.id == id; });
}

void SihirbazState::urunDegistir(const DjUrun &u) {
    if (adim >= 4)
        return;
    if (seciliMi(u.id))
        seciliUrunler.erase(std::remove_if(seciliUrunler.begin(), seciliUrunler.end(),
                                           [&](const DjUrun &s) { return s.id == u.id; }),
                            seciliUrunler.end());
    else
        seciliUrunler << u;
    Q_EMIT degisti();
}

// The empty case is handled apart because all_of is true for an empty range, which would show the
// account as chosen with no days.
bool SihirbazState::hesapHepsinde(qint64 id) const {
    if (gunler.isEmpty())
        return false;
    return std::all_of(gunler.begin(), gunler.end(),
                       [&](const QString &g) { return matris.value(g).contains(id); });
}

// Also true when the account is on each chosen day, so a partial state means this one without
// hesapHepsinde().
bool SihirbazState::hesapBazisinda(qint64 id) const {
    return std::any_of(gunler.begin(), gunler.end(),
                       [&](const QString &g) { return matris.value(g).contains(id); });
}

void SihirbazState::hesapHepsineUygula(qint64 id) {
    if (adim >= 4)
        return;
    // Decided before the loop, which changes the rows it depends on. An account on two of three
    // days is added to the third; the next call removes it from all three.
    const bool kaldir = hesapHepsinde(id);
    for (const QString &g : gunler) {
        QList<qint64> &l = matris[g];
        if (kaldir)
            l.removeAll(id);
        else if (!l.contains(id))
            l << id;
    }
    Q_EMIT degisti();
}

void SihirbazState::hesapGunDegistir(const QString &gun, qint64 id) {
    if (adim >= 4)
        return;
    // Creates an empty row if the day has none. Removing the last account leaves the row empty,
    // and matrisiTamamla() respects that.
    QList<qint64> &l = matris[gun];
    if (l.contains(id))
        l.removeAll(id);
    else
        l << id;
    Q_EMIT degisti();
}

// Gives the reason step a can't be left yet, or nullopt if it can. It changes nothing, so git()
// can ask about several steps in a row.
std::optional<QString> SihirbazState::engel(int a) const {
    switch (a) {
    case 0:
        if (gunler.isEmpty())
            return QStringLiteral("En az bir gün seçin.");
        return std::nullopt;
    case 1:
        if (!hesaplar)
            return QStringLiteral("Hesaplar yükleniyor.");
        if (hesaplar->isEmpty())
            return QStringLiteral("Bağlı sosyal hesap yok.");
        if (icerikSayisi() == 0)
            return QStringLiteral("Her gün için en az bir hesap seçin.");
        return std::nullopt;
    case 2:
        if (seciliUrunler.isEmpty())
            return QStringLiteral("En az bir ürün seçin.");
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool SihirbazState::git(int hedef) {
    if (calisiyor || adim >= 4 || hedef < 0 || hedef > 3)
        return false;
    // Step 1's check reads matris, so a jump from 0 past the accounts step needs the default rows
    // filled in first.
    if (hedef > 1)
        matrisiTamamla();
    // Going back or staying put skips the loop, so only forward moves are checked. The first
    // obstacle stops the move and adim stays as it was.
    for (int a = adim; a < hedef; ++a)
        if (const std::optional<QString> e = engel(a)) {
            if (k_.bildirim)
                k_.bildirim(*e, QString());
            Q_EMIT degisti();
            return false;
        }
    adim = hedef;
    // Covers a move to step 1, so the accounts step opens with defaults for newly chosen days.
    if (hedef > 0)
        matrisiTamamla();
    Q_EMIT degisti();
    return true;
}

// Chosen days or products count as a plan until step 4; a changed time or month alone doesn't.
bool SihirbazState::planlandi() const {
    return adim < 4 && (!gunler.isEmpty() || !seciliUrunler.isEmpty());
}

} // namespace tarvix::dijital_toplu
