/*
 * Holds the form state behind the post composer and turns it into texts and JSON, both for a new
 * post and for editing a stored one; it draws nothing and sends nothing itself. A new post starts
 * empty or with a day filled in, while an edit stays locked until the stored post is in yuklenen,
 * and doldur() copies that post into the form. Media entries are tracked by a key and count as
 * ready once their medya is set. Before sending, dogrula() names the first problem, then
 * gonderOnayi() or kaydetOnayi() words the question, and yayinGovdesi() or duzenleGovdesi() builds
 * the body. The free functions at the end word the answer that comes back.
 */
#include "app/ekranlar/dijital/gonderi/dj_gonderi_durumu.h"

#include "app/core/tema.h"

#include "app/ekranlar/dijital/dj_gorunum.h"

#include <nlohmann/json.hpp>

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

constexpr QRgb kKirmizi = Tema::Palet::kirmizi600, kAmber = Tema::Palet::amber600, kMor = Tema::Palet::mor700,
               kMavi = Tema::Palet::mavi600, kYesil = Tema::Palet::yesil700;
constexpr Ikon kKilit{0xf023}, kUyari{0xf071}, kSaat{0xf017}, kAi{0xf544}, kKisiSaat{0xf4fd}, kUcak{0xf1d8},
    kDisket{0xf0c7}, kTik{0xf058}, kUnlem{0xf06a};

// The JSON library keeps strings as UTF-8 std::string, which is what toStdString() yields, so
// Turkish letters survive.
std::string s8(const QString &s) {
    return s.toStdString();
}

// Fallback list of editable states, consulted only when the post came without its own list of
// allowed actions.
bool duzenlenebilirDurum(const QString &d) {
    static const QStringList l{
        QStringLiteral("beklemede"), QStringLiteral("onay_bekliyor"),    QStringLiteral("hata"),
        QStringLiteral("iptal"),     QStringLiteral("ai_onay_bekliyor"), QStringLiteral("reddedildi")};
    return l.contains(d);
}

} // namespace

// Negative ids become 0. The clock can be passed in, so each time rule below can run against a
// fixed "now"; without one the system clock is used. The given date matters only for a new post,
// since an edit takes its time from the stored post.
DjGonderiDurumu::DjGonderiDurumu(qint64 cariId_, QString tarih, qint64 duzenle, Saat saat)
    : duzenleId(std::max<qint64>(0, duzenle)), cariId(std::max<qint64>(0, cariId_)),
      saat_(saat ? std::move(saat) : Saat([] { return QDateTime::currentDateTime(); })) {
    if (duzenleme())
        yukleniyor = true;
    else
        tarihOnDoldur(tarih);
}

// The first value is the key that goes into the request as "tur", the second the label shown to
// the user. turGecerli() reads this same list, so a type added here is accepted everywhere at
// once.
QList<std::pair<QString, QString>> DjGonderiDurumu::turler() {
    return {{QStringLiteral("post"), QStringLiteral("Gönderi")},
            {QStringLiteral("carousel"), QStringLiteral("Galeri (Carousel)")},
            {QStringLiteral("reels"), QStringLiteral("Reels")},
            {QStringLiteral("story"), QStringLiteral("Story")}};
}

bool DjGonderiDurumu::turGecerli(const QString &t) {
    for (const auto &[k, e] : turler())
        if (k == t)
            return true;
    return false;
}

QString DjGonderiDurumu::turIpucu(const QString &t) {
    if (t == u"carousel")
        return QStringLiteral("Galeri: 2–10 medya, sırasıyla kaydırılır.");
    if (t == u"reels")
        return QStringLiteral("Reels: tek video (dikey önerilir).");
    if (t == u"story")
        return QStringLiteral("Story: tek görsel ya da video, 24 saat görünür.");
    return QStringLiteral("Gönderi: tek görsel ya da video (birden fazla eklenirse ilki kullanılır).");
}

// Moves to the next five-minute mark and drops the seconds. It goes forward even from an exact
// mark: 12:00 gives 12:05, 12:03:40 gives 12:05 and 12:58 gives 13:00. The result is therefore
// later than the input, which tarihOnDoldur() relies on to stay beyond the minimum lead.
QDateTime DjGonderiDurumu::yuvarla(const QDateTime &t) {
    QDateTime d = t;
    d.setTime(QTime(t.time().hour(), t.time().minute()));
    return d.addSecs(qint64(5 - d.time().minute() % 5) * 60);
}

// Gives for example "2031-03-07 09:05". The request body carries this form, and the confirmation
// texts pass the same string through tarihSaat() for display.
QString DjGonderiDurumu::zamanMetni(const QDateTime &t) {
    return QStringLiteral("%1-%2").arg(t.date().year()).arg(t.toString(QStringLiteral("MM-dd HH:mm")));
}

// Strips every leading "@" before adding one, so "ayse", "@ayse" and "@@ayse" all give "@ayse".
QString DjGonderiDurumu::kullaniciEtiketi(const QString &ad) {
    // Some servers keep the "@" in the name already.
    QString a = ad.trimmed();
    while (a.startsWith(u'@'))
        a.remove(0, 1);
    return QStringLiteral("@") + a;
}

QString DjGonderiDurumu::hesapEtiketi(const DjHesap &h) {
    return platformAdi(h.platform) + QStringLiteral(" ") + kullaniciEtiketi(h.gorunenAd());
}

// An account without any status counts as connected; only a status that is present can mark it as
// broken.
bool DjGonderiDurumu::bagli(const DjHesap &h) {
    return h.durum.isEmpty() || h.bagli();
}

// Meant for accounts that bagli() turns down. An unknown status is shown as it came rather than
// hidden, and the last error, if there is one, goes on a line of its own.
QString DjGonderiDurumu::bagliDegilNedeni(const DjHesap &h) {
    const QString d = h.durum;
    QString neden;
    if (d == u"suresi_doldu" || d == u"expired")
        neden = QStringLiteral("Erişim süresi doldu");
    else if (d == u"hata")
        neden = QStringLiteral("Bağlantı hatası");
    else if (QStringList{QStringLiteral("kopuk"), QStringLiteral("baglanti_kesildi"), QStringLiteral("iptal"),
                         QStringLiteral("kaldirildi"), QStringLiteral("pasif")}
                 .contains(d))
        neden = QStringLiteral("Bağlantı kesildi");
    else
        neden = QStringLiteral("Bağlantı durumu: ") + d;
    neden += QStringLiteral("; bu hesaba paylaşım yapılamaz. Sosyal Hesaplar ekranından yeniden bağlayın.");
    if (!h.sonHata.trimmed().isEmpty())
        neden += QStringLiteral("\nSon hata: ") + h.sonHata.trimmed();
    return neden;
}

// An empty result means the post may be edited. When the post carries its allowed actions they
// decide alone, even against the status; the status list is used only in their absence. The status
// then merely picks the wording.
QString DjGonderiDurumu::saltOkunurNedeni(const DjGonderiDetay &g) {
    const bool olur = g.eylemler.var ? g.eylemler.duzenle : duzenlenebilirDurum(g.durum);
    if (olur)
        return {};
    if (g.durum == u"yayinlandi")
        return QStringLiteral("Bu gönderi yayınlandı; düzenlenemez. Aynı içerik ikinci kez paylaşılmaz.");
    if (g.durum == u"isleniyor")
        return QStringLiteral("Gönderi şu anda yayınlanıyor; düzenlenemez.");
    return QStringLiteral("Bu gönderi şu anki durumunda (") + durumAdi(g.durum) +
           QStringLiteral(") düzenlenemez.");
}

QString DjGonderiDurumu::dosyaAdi(const QString &url) {
    const QString yol = QUrl(url).path();
    const QString son = yol.section(u'/', -1);
    return son.isEmpty() ? QStringLiteral("medya") : son;
}

// Accepts a day with or without a time but keeps only the day. Text that cannot be read leaves the
// form as it was, unscheduled.
void DjGonderiDurumu::tarihOnDoldur(const QString &tarih) {
    const QString t = tarih.trimmed();
    if (t.isEmpty())
        return;
    QDate gun = QDate::fromString(t, Qt::ISODate);
    if (!gun.isValid()) {
        const QDateTime z = QDateTime::fromString(QString(t).replace(u' ', u'T'), Qt::ISODate);
        if (!z.isValid())
            return;
        gun = z.date();
    }
    // Noon of the day is proposed unless that is too early. Opened at 14:02 for today, noon has
    // passed, so the rounded earliest moment is taken instead; a day in the past ends up there
    // too.
    const QDateTime enErken = yuvarla(simdi().addSecs(kEnAzIleri));
    const QDateTime aday(gun, QTime(12, 0));
    zamanla = true;
    planlanan = aday < enErken ? enErken : aday;
}

// Overwrites the form with a stored post. It does not set yuklenen, which kilitli(), uyarilar()
// and kirli() read, so the caller has to keep that in step.
void DjGonderiDurumu::doldur(const DjGonderiDetay &g) {
    tur = turGecerli(g.icerikTuru) ? g.icerikTuru : QStringLiteral("post");
    medyalar.clear();
    // Entries without an address are dropped. kirli() leaves out the same ones when it compares,
    // otherwise a freshly opened post would already look changed.
    for (const DjMedya &m : g.medya)
        if (!m.url.isEmpty())
            medyalar << hazirMedyasi(m);
    metin = g.metin;
    alanlar.doldur(g.parametreler);
    gelismisAcik = alanlar.doluSayisi(tur) > 0;
    secili = {g.hesapId};
    cariId = g.cariId;
    // Scheduling stays on even when no usable time is found below. dogrula() then asks for a new
    // time, so an old post is not published at once just because its time ran out.
    zamanla = true;
    planlanan.reset();
    gecmisZaman.clear();
    // A time closer than the minimum lead is not taken over; its text goes to gecmisZaman, which
    // feeds the warning in uyarilar(). An unreadable time leaves both empty.
    if (const std::optional<QDateTime> z = tarihOku(g.planlananZaman)) {
        if (*z > simdi().addSecs(kEnAzIleri))
            planlanan = *z;
        else
            gecmisZaman = g.planlananZaman;
    }
    onay = g.onayGerekli || g.durum == u"onay_bekliyor";
    // Counts the stored approval setting as a deliberate choice, so hesapSec() will not change it.
    onayElle = true;
    aiIstegi.reset();
    aiMedyaUrl.clear();
    kilitMetni = saltOkunurNedeni(g);
}

// The moment to open the time picker with. A planned time from today on is kept even if its hour
// has passed; otherwise it is an hour ahead, rounded, so 10:02 leads to 11:05. Nothing beyond the
// selectable range is offered.
QDateTime DjGonderiDurumu::zamanOnerisi() const {
    const QDateTime sim = simdi();
    const QDateTime bugun(sim.date(), QTime(0, 0));
    const QDateTime son = sim.addSecs(kSecimAraligi);
    QDateTime o = planlanan && *planlanan >= bugun ? *planlanan : yuvarla(sim.addSecs(3600));
    return o > son ? son : o;
}

QDate DjGonderiDurumu::sonGun() const {
    return simdi().addSecs(kSecimAraligi).date();
}

// Seconds are cut so that the kept time equals the text zamanMetni() writes. Clearing gecmisZaman
// also takes its warning away. The lead is not checked here but in dogrula().
void DjGonderiDurumu::zamanSecildi(const QDateTime &t) {
    planlanan = QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
    gecmisZaman.clear();
}

// A lock that comes from the post itself is named before a missing permission, since no permission
// would lift it.
QString DjGonderiDurumu::kilitNedeni(bool duzenlemeYetkisi, bool olusturmaYetkisi) const {
    if (!kilitMetni.isEmpty())
        return kilitMetni;
    if (duzenleme() && !duzenlemeYetkisi)
        return QStringLiteral("Gönderi düzenleme yetkiniz yok.");
    if (!duzenleme() && !olusturmaYetkisi)
        return QStringLiteral("Gönderi oluşturma yetkiniz yok.");
    return {};
}

// An edit is also locked while the post has not arrived, because there is nothing to compare or
// save against yet.
bool DjGonderiDurumu::kilitli(const QString &kilitNedeni) const {
    return !kilitNedeni.isEmpty() || gonderiliyor || (duzenleme() && !yuklenen);
}

// A lock reason stands alone, as the other notes speak of saving. Otherwise at most one note about
// approval or status comes first, and the last error and the passed time may follow it: a failed
// post whose time has gone by shows both.
QList<DjGonderiUyarisi> DjGonderiDurumu::uyarilar(const QString &kilitNedeni) const {
    if (!kilitNedeni.isEmpty())
        return {{kilitNedeni, kKirmizi, kKilit}};
    QList<DjGonderiUyarisi> l;
    if (!yuklenen)
        return l;
    const DjGonderiDetay &g = *yuklenen;
    if (onayaBagli())
        l << DjGonderiUyarisi{
            QStringLiteral("Müşteriden onay yeniden istenecek, yeni link üretilecek. Eski onay "
                           "bağlantısı geçersiz olur."),
            kAmber, kKisiSaat};
    else if (g.durum == u"ai_onay_bekliyor")
        l << DjGonderiUyarisi{
            QStringLiteral("Zelpa AI içeriği: kaydettikten sonra da AI onay kuyruğunda kalır; "
                           "takvimden onaylanınca planlanan saatte yayınlanır."),
            kMor, kAi};
    else if (g.durum == u"iptal" || g.durum == u"reddedildi")
        l << DjGonderiUyarisi{
            QStringLiteral("Bu gönderi ") + durumAdi(g.durum).toLower() +
                QStringLiteral(" durumda. Kaydederseniz yeniden planlanır ve seçilen zamanda "
                               "gerçek hesapta yayınlanır."),
            kAmber, kUyari};
    if (g.durum == u"hata" && !g.sonHata.trimmed().isEmpty())
        l << DjGonderiUyarisi{QStringLiteral("Son yayın denemesi başarısız: ") + g.sonHata.trimmed(),
                              kKirmizi, kUyari};
    if (!gecmisZaman.isEmpty())
        l << DjGonderiUyarisi{QStringLiteral("Planlanan zaman (") + tarihSaat(gecmisZaman) +
                                  QStringLiteral(") geçmiş; kaydetmeden önce yeni bir zaman seçin."),
                              kAmber, kSaat};
    return l;
}

// Looks at the post as loaded, not at the form's onay flag, because it is the stored approval
// whose link becomes invalid.
bool DjGonderiDurumu::onayaBagli() const {
    return yuklenen && (yuklenen->onayGerekli || yuklenen->durum == u"onay_bekliyor");
}

// Publishing at once is open to each new post. For an edit it takes the right to create posts as
// well, and a post waiting in the AI approval queue cannot skip it.
bool DjGonderiDurumu::hemenSunulur(bool olusturmaYetkisi) const {
    if (!duzenleme())
        return true;
    return olusturmaYetkisi && !(yuklenen && yuklenen->durum == u"ai_onay_bekliyor");
}

QString DjGonderiDurumu::gonderEtiketi() const {
    if (gonderiliyor)
        return duzenleme() ? QStringLiteral("Kaydediliyor…") : QStringLiteral("Gönderiliyor…");
    if (duzenleme())
        return onayGosterilir() || zamanla ? QStringLiteral("Kaydet") : QStringLiteral("Kaydet ve yayınla");
    if (onayGosterilir())
        return QStringLiteral("Onaya Gönder");
    return zamanla ? QStringLiteral("Zamanla") : QStringLiteral("Şimdi Yayınla");
}

// Follows the same branches as gonderEtiketi(); change the two together or the icon and the label
// will disagree.
Ikon DjGonderiDurumu::gonderSimgesi() const {
    if (duzenleme())
        return onayGosterilir() || zamanla ? kDisket : kUcak;
    if (onayGosterilir())
        return kKisiSaat;
    return zamanla ? kSaat : kUcak;
}

// Remembers that the user decided, so choosing an account that requires approval no longer
// switches it on.
void DjGonderiDurumu::onayElleAyarla(bool deger) {
    onay = deger;
    onayElle = true;
}

// An edit shows just the post's own account. If the list lacks it, an entry is put together from
// the post, with its status, so that bagli() and the labels still work.
QList<DjHesap> DjGonderiDurumu::gosterilenler(const QList<DjHesap> &liste) const {
    if (!duzenleme())
        return liste;
    if (!yuklenen)
        return {};
    for (const DjHesap &h : liste)
        if (h.id == yuklenen->hesapId)
            return {h};
    DjHesap h;
    h.id = yuklenen->hesapId;
    h.platform = yuklenen->platform;
    h.kullaniciAdi = yuklenen->kullaniciAdi;
    h.avatarUrl = yuklenen->hesapAvatar;
    h.cariId = yuklenen->cariId;
    h.cariAdi = yuklenen->cariAdi;
    h.durum = yuklenen->hesapDurum;
    return {h};
}

// The result follows the order of the shown list, not the order of choosing; yayinGovdesi()
// restores the latter.
QList<DjHesap> DjGonderiDurumu::seciliHesaplar(const QList<DjHesap> &gosterilen) const {
    QList<DjHesap> l;
    for (const DjHesap &h : gosterilen)
        if (secili.contains(h.id))
            l << h;
    return l;
}

// Drops chosen accounts that have left the list or lost their connection and keeps the order of
// the rest. An edit is left out because its account may be missing from the list, and pruning
// would leave the post without one.
void DjGonderiDurumu::secimiBuda(const QList<DjHesap> &liste) {
    if (duzenleme())
        return;
    QList<qint64> kalan;
    for (const qint64 id : secili)
        for (const DjHesap &h : liste)
            if (h.id == id && bagli(h)) {
                kalan << id;
                break;
            }
    secili = kalan;
}

// Works as a toggle. Choosing an account that requires approval can switch approval on, but taking
// it away again does not switch it off.
void DjGonderiDurumu::hesapSec(const DjHesap &h) {
    if (secili.removeOne(h.id))
        return;
    secili << h.id;
    if (h.onayGerekliFirma && !onayElle)
        onay = true;
}

// Positions in this list can differ from those in medyalar, because entries still without medya
// are skipped.
QList<DjMedya> DjGonderiDurumu::hazirMedya() const {
    QList<DjMedya> l;
    for (const DjGonderiMedyasi &m : medyalar)
        if (m.medya)
            l << *m.medya;
    return l;
}

// Returns only the first problem, or nothing when the form can be sent. Media still uploading and
// uncertain uploads come before the counts, since the number of ready media is not final until
// they are settled.
std::optional<DjGonderiHatasi> DjGonderiDurumu::dogrula(const QList<DjHesap> &sec) const {
    if (secili.isEmpty() || sec.isEmpty())
        return DjGonderiHatasi{QStringLiteral("Hesap seçilmedi"),
                               QStringLiteral("Paylaşımın gideceği en az bir hesap seçin.")};
    QStringList kopuk;
    for (const DjHesap &h : sec)
        if (!bagli(h))
            kopuk << hesapEtiketi(h);
    if (!kopuk.isEmpty())
        return DjGonderiHatasi{
            QStringLiteral("Hesap bağlı değil"),
            kopuk.join(QStringLiteral(", ")) +
                QStringLiteral(" bağlantısı kopuk. Sosyal Hesaplar ekranından yeniden bağlayın.")};
    for (const DjGonderiMedyasi &m : medyalar)
        if (m.yukleniyor())
            return DjGonderiHatasi{QStringLiteral("Yükleme sürüyor"),
                                   QStringLiteral("Medyaların yüklenmesini bekleyin.")};
    // An upload whose answer was lost is not running: waiting would not settle it.
    for (const DjGonderiMedyasi &m : medyalar)
        if (m.belirsiz)
            return DjGonderiHatasi{
                QStringLiteral("Yüklemenin sonucu belirsiz"),
                QStringLiteral("Bir medya sunucuya ulaşmış olabilir. Karesindeki ↻ ile aynı "
                               "işlem numarasıyla yeniden gönderin ya da medyayı kaldırın.")};
    const qsizetype hazir = hazirMedya().size();
    if (hazir == 0)
        return DjGonderiHatasi{QStringLiteral("Medya yok"),
                               QStringLiteral("En az bir görsel ya da video yükleyin.")};
    if (tur == u"carousel" && (hazir < 2 || hazir > 10))
        return DjGonderiHatasi{QStringLiteral("Galeri için 2–10 medya gerekir"),
                               QStringLiteral("Şu an %1 medya var.").arg(hazir)};
    // The size counts UTF-16 units, so a character outside the basic plane, such as many emoji,
    // counts as two.
    if (metin.size() > kMetinSiniri)
        return DjGonderiHatasi{QStringLiteral("Metin çok uzun"), QStringLiteral("En fazla 2200 karakter.")};
    if (const std::optional<QString> m = alanlar.dogrula(tur))
        return DjGonderiHatasi{QStringLiteral("Gelişmiş alanları kontrol edin"), *m, true};
    if (zamanla && !planlanan)
        return DjGonderiHatasi{QStringLiteral("Zaman seçilmedi"),
                               duzenleme() ? QStringLiteral("Yeni yayın zamanını seçin.")
                                           : QStringLiteral("Yayın zamanını seçin ya da \"Hemen\"e alın.")};
    // The missing time has been handled just above, so planlanan holds a value here. The lead is
    // measured against the clock at sending, because a time that was fine when picked may have
    // come too close since.
    if (zamanla && *planlanan < simdi().addSecs(kEnAzIleri))
        return DjGonderiHatasi{QStringLiteral("Zaman çok yakın"),
                               QStringLiteral("Zamanlanmış paylaşım en az 5 dakika ileri olmalı.")};
    return std::nullopt;
}

// Approval outranks the schedule: a scheduled post that needs approval is announced as going to
// the customer. The last value is true only for immediate publishing, the one case the text calls
// irreversible.
DjGonderiOnayi DjGonderiDurumu::gonderOnayi(const QList<DjHesap> &sec) const {
    DjGonderiOnayi o;
    if (onay) {
        o = {
            QStringLiteral("Müşteri onayına gönderilsin mi?"), QStringLiteral("Onaya gönder"), {}, {}, false};
    } else if (zamanla) {
        o = {QStringLiteral("Paylaşım zamanlansın mı?"), QStringLiteral("Zamanla"), {}, {}, false};
    } else {
        o = {QStringLiteral("Şimdi yayınlansın mı?"), QStringLiteral("Evet, yayınla"), {}, {}, true};
    }
    o.metin = icerikTuruAdi(tur) + QStringLiteral(" · %1 medya").arg(hazirMedya().size());
    for (const DjHesap &h : sec)
        o.maddeler << hesapEtiketi(h);
    if (onay)
        o.maddeler << QStringLiteral("Müşteri onaylayana kadar yayınlanmaz; onay bağlantısı oluşturulur.");
    else if (zamanla && planlanan)
        o.maddeler << tarihSaat(zamanMetni(*planlanan)) + QStringLiteral(" tarihinde otomatik yayınlanır.");
    else
        o.maddeler << QStringLiteral(
            "Seçili hesaplarda HEMEN paylaşılır — gerçek hesaplardır, geri alınamaz.");
    return o;
}

// Asks kaydetOnayaBagli() rather than reading onay, as duzenleGovdesi() does, so the question and
// the request say the same about approval.
DjGonderiOnayi DjGonderiDurumu::kaydetOnayi(const DjHesap &h) const {
    const bool onayli = kaydetOnayaBagli();
    const bool hemen = !zamanla && !onayli;
    DjGonderiOnayi o;
    if (hemen)
        o = {QStringLiteral("Kaydedilip hemen yayınlansın mı?"),
             QStringLiteral("Kaydet ve yayınla"),
             {},
             {},
             true};
    else
        o = {QStringLiteral("Değişiklikler kaydedilsin mi?"), QStringLiteral("Kaydet"), {}, {}, false};
    o.metin = icerikTuruAdi(tur) + QStringLiteral(" · %1 medya").arg(hazirMedya().size());
    o.maddeler << hesapEtiketi(h);
    const QString durum = yuklenen ? yuklenen->durum : QString();
    if (onayli)
        o.maddeler << QStringLiteral(
            "Müşteriden onay yeniden istenecek, yeni link üretilecek; eski bağlantı geçersiz olur.");
    else if (durum == u"ai_onay_bekliyor")
        o.maddeler << QStringLiteral(
            "AI onay kuyruğunda kalır; takvimden onaylanınca planlanan saatte yayınlanır.");
    else if (zamanla && planlanan)
        o.maddeler << tarihSaat(zamanMetni(*planlanan)) + QStringLiteral(" tarihinde otomatik yayınlanır.");
    else
        o.maddeler << QStringLiteral("Hesapta HEMEN paylaşılır — gerçek hesaptır, geri alınamaz.");
    // A cancelled or rejected post comes back to life when saved, so this is said in addition to
    // the time line above.
    if (!onayli && (durum == u"iptal" || durum == u"reddedildi"))
        o.maddeler << durumAdi(durum) + QStringLiteral(" gönderi yeniden planlanır ve yayına girer.");
    return o;
}

// The part shared by creating and editing. Only ready media are included, and the caption is
// trimmed here while the form keeps it as typed.
Json DjGonderiDurumu::ortakGovde() const {
    Json g = Json::object();
    g["tur"] = s8(tur);
    g["caption"] = s8(metin.trimmed());
    Json m = Json::array();
    for (const DjMedya &x : hazirMedya())
        m.push_back(x.toJson());
    g["medya"] = m;
    // Without a schedule the word "hemen" takes the place of the time.
    g["zamanlama"] = zamanla && planlanan ? s8(zamanMetni(*planlanan)) : std::string("hemen");
    g["onay_gerekli"] = onay ? 1 : 0;
    // The advanced fields are merged last, so a key they share with the ones above would replace
    // it.
    const Json ek = alanlar.govde(tur);
    for (auto it = ek.begin(); it != ek.end(); ++it)
        g[it.key()] = *it;
    return g;
}

// The outer loop runs over secili to keep the order of choosing, and an id that is not in sec is
// left out. With 7 chosen before 3 and both present, the ids are 7, 3.
Json DjGonderiDurumu::yayinGovdesi(const QList<DjHesap> &sec) const {
    Json idler = Json::array();
    // In the order the accounts were chosen.
    for (const qint64 id : secili)
        for (const DjHesap &h : sec)
            if (h.id == id) {
                idler.push_back(id);
                break;
            }
    Json g{{"hesap_ids", idler}};
    const Json o = ortakGovde();
    for (auto it = o.begin(); it != o.end(); ++it)
        g[it.key()] = *it;
    return g;
}

Json DjGonderiDurumu::duzenleGovdesi() const {
    Json g{{"id", duzenleId}, {"hesap_id", yuklenen ? yuklenen->hesapId : 0}};
    const Json o = ortakGovde();
    for (auto it = o.begin(); it != o.end(); ++it)
        g[it.key()] = *it;
    // Has to follow the merge: ortakGovde() has written the form's own flag under this key, and an
    // edit replaces it with the answer of kaydetOnayaBagli().
    g["onay_gerekli"] = kaydetOnayaBagli() ? 1 : 0;
    return g;
}

// Empties the form for the next post but keeps the chosen accounts. Approval is therefore worked
// out again from them, and with onayElle reset later choices can switch it on once more.
void DjGonderiDurumu::formuTemizle(const QList<DjHesap> &gosterilen) {
    medyalar.clear();
    metin.clear();
    alanlar.temizle();
    gelismisAcik = false;
    zamanla = false;
    planlanan.reset();
    aiIstegi.reset();
    aiMedyaUrl.clear();
    onayElle = false;
    onay = false;
    for (const DjHesap &h : gosterilen)
        if (secili.contains(h.id) && h.onayGerekliFirma)
            onay = true;
}

// Only the part after the last dot counts, in any letter case: "tatil.2.JPG" passes, while a name
// without a dot does not.
bool DjGonderiDurumu::uzantiGecerli(const QString &ad) {
    const int nokta = int(ad.lastIndexOf(u'.'));
    const QString uz = nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
    return QStringList{QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                       QStringLiteral("webp"), QStringLiteral("mp4"),  QStringLiteral("mov")}
        .contains(uz);
}

// Adds a file that has yet to be uploaded, so hazirMedya() does not see it. The key is written
// only on success; a refused file leaves it untouched. Keys only count up, so a late answer for a
// removed entry cannot hit another one.
DjMedyaEklemesi DjGonderiDurumu::medyaEkle(const QString &yol, quint64 *anahtar) {
    // The name as this system names files; a "\" belongs to the name here.
    const QString ad = QFileInfo(yol).fileName();
    if (!uzantiGecerli(ad))
        return DjMedyaEklemesi::desteklenmeyen;
    if (medyalar.size() >= kMedyaSiniri)
        return DjMedyaEklemesi::sinirDolu;
    DjGonderiMedyasi m;
    m.anahtar = sonrakiAnahtar_++;
    m.dosyaAdi = ad;
    m.yol = yol;
    medyalar << m;
    if (anahtar)
        *anahtar = m.anahtar;
    return DjMedyaEklemesi::eklendi;
}

// The pointer leads into the list itself and does not outlive adding or removing entries; keep the
// key and look it up again. Null means the entry has been removed meanwhile.
DjGonderiMedyasi *DjGonderiDurumu::medyaBul(quint64 anahtar) {
    for (DjGonderiMedyasi &m : medyalar)
        if (m.anahtar == anahtar)
            return &m;
    return nullptr;
}

void DjGonderiDurumu::medyaSil(quint64 anahtar) {
    for (qsizetype i = 0; i < medyalar.size(); ++i) {
        if (medyalar[i].anahtar != anahtar)
            continue;
        // Removing the AI picture also forgets its address and request, which belong to that
        // picture only.
        if (medyalar[i].medya && !aiMedyaUrl.isEmpty() && medyalar[i].medya->url == aiMedyaUrl) {
            aiMedyaUrl.clear();
            aiIstegi.reset();
        }
        medyalar.removeAt(i);
        return;
    }
}

// Gives out a new key each time, so a replaced entry is no longer found under its old key.
DjGonderiMedyasi DjGonderiDurumu::hazirMedyasi(const DjMedya &m) {
    DjGonderiMedyasi x;
    x.anahtar = sonrakiAnahtar_++;
    x.dosyaAdi = dosyaAdi(m.url);
    x.medya = m;
    return x;
}

// Takes an AI result into the form and returns false if some picture found no room in the gallery.
// The type is set first because the placing of the media below depends on it. Blank texts leave
// what the user has typed.
bool DjGonderiDurumu::aiUygula(const DjAiSonucu &s) {
    if (turGecerli(s.icerikTuru))
        tur = s.icerikTuru;
    if (!s.tamMetin.trimmed().isEmpty())
        metin = s.tamMetin;
    if (!s.altMetin.trimmed().isEmpty()) {
        alanlar.metinAyarla(DjGelismisAlanlar::altMetin, s.altMetin.trimmed());
        gelismisAcik = true;
    }
    QList<DjMedya> yeni;
    // The reference may already be in the form, as the user's own upload; comparing addresses
    // keeps it from appearing twice.
    if (s.referans) {
        bool var = false;
        for (const DjGonderiMedyasi &m : medyalar)
            var = var || (m.medya && m.medya->url == s.referans->url);
        if (!var)
            yeni << *s.referans;
    }
    if (s.gorsel)
        yeni << *s.gorsel;
    bool sigdi = true;
    // A gallery keeps its media and appends, the reference before the picture. With one place left
    // and both arriving, the reference gets it and the result is false.
    if (tur == u"carousel") {
        for (const DjMedya &m : yeni) {
            if (medyalar.size() < kMedyaSiniri)
                medyalar << hazirMedyasi(m);
            else
                sigdi = false;
        }
    } else if (!yeni.isEmpty() || s.gorsel || s.referans) {
        // The other types publish a single medium, so the new one replaces all that was there, and
        // the generated picture goes before the reference.
        const std::optional<DjMedya> tek = s.gorsel ? s.gorsel : s.referans;
        if (tek) {
            medyalar.clear();
            medyalar << hazirMedyasi(*tek);
        }
    }
    // A result without a picture also clears the link to an earlier one, so an older AI picture
    // still in the gallery is from now on treated like any other medium.
    aiIstegi = s.gorsel ? s.gorselIstegi : std::nullopt;
    aiMedyaUrl = s.gorsel ? s.gorsel->url : QString();
    return sigdi;
}

// Puts the regenerated picture in the place of the old one, so the gallery order holds. If the old
// one is gone, a gallery with room gets the new one at its end.
void DjGonderiDurumu::yenidenUretildi(const DjMedya &m, const DjAiGorselIstegi &istek) {
    bool degisti = false;
    for (DjGonderiMedyasi &x : medyalar)
        if (!aiMedyaUrl.isEmpty() && x.medya && x.medya->url == aiMedyaUrl) {
            x = hazirMedyasi(m);
            degisti = true;
            break;
        }
    if (!degisti) {
        if (tur == u"carousel" && medyalar.size() < kMedyaSiniri) {
            medyalar << hazirMedyasi(m);
        } else {
            medyalar.clear();
            medyalar << hazirMedyasi(m);
        }
    }
    // The new address has to be stored, or the next regeneration would not find the picture it
    // should replace.
    aiMedyaUrl = m.url;
    aiIstegi = istek;
}

// Counts among the ready media, as the preview does: with an unfinished upload first and the AI
// picture second, the index is 0. It is -1 when the address is not among them.
int DjGonderiDurumu::aiGorselIndeksi() const {
    if (aiMedyaUrl.isEmpty())
        return -1;
    const QList<DjMedya> l = hazirMedya();
    for (int i = 0; i < l.size(); ++i)
        if (l[i].url == aiMedyaUrl)
            return i;
    return -1;
}

// Tells whether leaving would lose work. An edit is compared with the loaded post by text, type
// and media, and a locked or not yet loaded one has nothing to lose. For a new post any text,
// medium or advanced field counts, but not the chosen accounts.
bool DjGonderiDurumu::kirli() const {
    if (duzenleme()) {
        if (!yuklenen || !kilitMetni.isEmpty())
            return false;
        QList<DjMedya> once;
        for (const DjMedya &m : yuklenen->medya)
            if (!m.url.isEmpty())
                once << m;
        // Lists are compared in order, so moving a medium is a change too. An entry without an
        // address stands in with its file path, which makes a newly added file show up.
        QStringList a, b;
        for (const DjMedya &m : once)
            a << m.url;
        for (const DjGonderiMedyasi &m : medyalar)
            b << (m.medya ? m.medya->url : m.yol);
        // Uses the same fallback as doldur(); otherwise a post of unknown type would look changed
        // as soon as it opened.
        const QString eskiTur =
            turGecerli(yuklenen->icerikTuru) ? yuklenen->icerikTuru : QStringLiteral("post");
        return metin != yuklenen->metin || a != b || tur != eskiTur;
    }
    if (!metin.trimmed().isEmpty() || !medyalar.isEmpty())
        return true;
    // The cast relies on the field values running from 0 to kAlanSayisi - 1 without gaps.
    for (int i = 0; i < DjGelismisAlanlar::kAlanSayisi; ++i)
        if (!alanlar.metin(DjGelismisAlanlar::Alan(i)).trimmed().isEmpty())
            return true;
    return false;
}

// The order decides: approval and scheduling are named before success is looked at. A success
// without a single successful row has published nothing, so it is called saved, not published.
DjSonucBasligi djSonucBasligi(const DjYayinSonucu &s, bool duzenleme) {
    if (s.onay)
        return {kKisiSaat, kAmber, QStringLiteral("Onaya alındı")};
    if (s.scheduled)
        return {kSaat, kMavi, duzenleme ? QStringLiteral("Kaydedildi") : QStringLiteral("Zamanlandı")};
    if (!s.basarili)
        return {kUnlem, kKirmizi, QStringLiteral("İşlenemedi")};
    if (s.basariliSayisi() == 0)
        return {kTik, kMavi, QStringLiteral("Kaydedildi")};
    return {kTik, kYesil, QStringLiteral("Yayınlandı")};
}

QString djSonucSatiri(const DjYayinSatiri &s) {
    // Takes out a bracketed retry note, which djSonucNotu() words once for all rows. The match
    // cannot cross a closing bracket, so "Hata (kod 12) (yeniden denenecek)" becomes "Hata (kod
    // 12)".
    static const QRegularExpression not_(QStringLiteral("\\s*\\((?=[^)]*yeniden denen)[^)]*\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString mesaj = QString(s.mesaj).remove(not_).trimmed();
    QStringList parcalar;
    QString hesap = s.hesap;
    if (const int at = int(hesap.indexOf(u'@')); at >= 0)
        hesap.remove(at, 1);
    if (!s.hesap.isEmpty())
        parcalar << QStringLiteral("@") + hesap;
    if (!mesaj.isEmpty())
        parcalar << mesaj;
    const QString m = parcalar.join(QStringLiteral(" · "));
    // A row with neither account nor message still gets a word, so no blank line appears.
    return m.isEmpty() ? (s.ok ? QStringLiteral("Tamam") : QStringLiteral("Hata")) : m;
}

// Looks at failed rows only. A message that announces a retry gives the firm wording; otherwise a
// failed row with a post id gives the cautious one, and only if the post was neither scheduled nor
// sent for approval. An empty result means no note.
QString djSonucNotu(const DjYayinSonucu &s) {
    bool yeniden = false, kimlikli = false;
    for (const DjYayinSatiri &r : s.sonuc) {
        if (r.ok)
            continue;
        yeniden = yeniden || r.mesaj.toLower().contains(QStringLiteral("yeniden denen"));
        kimlikli = kimlikli || r.gonderiId >= 1;
    }
    if (yeniden)
        return QStringLiteral(
            "Başarısız paylaşımlar birkaç dakika sonra otomatik yeniden denenecek. İstemiyorsanız "
            "takvimden iptal edin.");
    if (!s.onay && !s.scheduled && kimlikli)
        return QStringLiteral(
            "Başarısız paylaşımların durumunu takvimden kontrol edin; hatalı gönderiler birkaç "
            "dakika sonra otomatik yeniden denenebilir.");
    return {};
}

} // namespace tarvix
