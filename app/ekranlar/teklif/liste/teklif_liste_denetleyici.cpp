/*
 * Drives the quote list: clicks, keys and menu entries become selections, filters, page changes or
 * writes on a row. The base list holds the query, the page and the selection, while questions,
 * messages and navigation go through sorular_. Every menu key ends in eylem(), which sends plain
 * writes through onayliEylem() and copies or revisions through anahtarliOlustur(); a status change
 * has its own coroutine, durum(). Rows being written are kept in mesgul_ so that a second write on
 * the same row is held off. The coroutines may outlive the list, so they hold a QPointer and test
 * it after a wait before they touch members.
 */
#include "app/ekranlar/teklif/liste/teklif_liste_denetleyici.h"

#include "app/ekranlar/ortak/satir_eylemi.h"

#include "app/ekranlar/ortak/liste_sorgusu.h"
#include "app/ekranlar/teklif/liste/teklif_liste_saglayicilar.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_kimlikler.h"
#include "app/ekranlar/teklif/tkl_yardim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

namespace {

QString id(const TeklifSatiri &s) {
    return QString::number(s.id);
}

// The plain writes' messages: the server's, else the fixed text.
QCoro::Task<QString> notKaydet(TeklifIstemci *istemci, qint64 belge, QString metin) {
    co_await istemci->notKaydet(belge, std::move(metin));
    co_return QStringLiteral("İç not kaydedildi");
}

QCoro::Task<QString> sil(TeklifIstemci *istemci, qint64 belge, bool kalici) {
    co_return co_await istemci->sil(belge, kalici);
}

QCoro::Task<QString> geriAl(TeklifIstemci *istemci, qint64 belge) {
    co_return co_await istemci->geriAl(belge);
}

} // namespace

TeklifListeDenetleyici::TeklifListeDenetleyici(Kapsayici &oturum, TeklifSorgusu sorgu,
                                               TeklifListeSorulari *sorular, QObject *ust)
    : SayfaliListe(teklifListeProvider(oturum), std::move(sorgu), ust), oturum_(oturum), sorular_(sorular) {
    aramaBeklemesiAyarla(kAramaBeklemesi);
    // An attempt left open before a crash is taken up, so the next press of its action resends it.
    tklOlusturmaAkislariProvider(oturum).bekleyenleriYukle();
}

TeklifIzinleri TeklifListeDenetleyici::izinler() const {
    return tklIzinler(oturum_, sonSayfa() ? sonSayfa()->izinler : std::nullopt);
}

// Before the first page arrives a static empty list stands in, so callers can hold a reference
// either way. The reference belongs to the current page and must not be kept across a reload.
const QList<TeklifSatiri> &TeklifListeDenetleyici::satirlar() const {
    static const QList<TeklifSatiri> kBos;
    return sonSayfa() ? sonSayfa()->satirlar : kBos;
}

// The selection is an id, not a position, so it may name a row that the current page does not
// hold; the answer is then -1, as it is without a selection.
int TeklifListeDenetleyici::seciliIndeks() const {
    if (!secili())
        return -1;
    const QList<TeklifSatiri> &l = satirlar();
    for (int i = 0; i < l.size(); ++i)
        if (l[i].id == *secili())
            return i;
    return -1;
}

const TeklifSatiri *TeklifListeDenetleyici::seciliSatir() const {
    const int i = seciliIndeks();
    return i < 0 ? nullptr : &satirlar()[i];
}

// An index outside the page clears the selection instead of being clamped.
void TeklifListeDenetleyici::indeksSec(int indeks) {
    const QList<TeklifSatiri> &l = satirlar();
    sec(indeks >= 0 && indeks < l.size() ? std::optional<qint64>(l[indeks].id) : std::nullopt);
}

void TeklifListeDenetleyici::secimTasi(int adim) {
    const int n = int(satirlar().size());
    // With no rows the clamp below would get an upper bound of -1, under its lower bound, which
    // std::clamp does not allow.
    if (n == 0)
        return;
    const int simdi = seciliIndeks();
    // With 5 rows and no selection, down picks 0 and up picks 4. From row 4 down stays at 4, as
    // the selection does not wrap around.
    const int yeni = simdi < 0 ? (adim > 0 ? 0 : n - 1) : std::clamp(simdi + adim, 0, n - 1);
    indeksSec(yeni);
}

void TeklifListeDenetleyici::tiklandi(int indeks, qint64 simdiMs) {
    const QList<TeklifSatiri> &l = satirlar();
    if (indeks < 0 || indeks >= l.size())
        return;
    // A copy, because the list is a reference into the current page and the row is still used
    // after the selection has changed.
    const TeklifSatiri satir = l[indeks];
    indeksSec(indeks);
    // Both clicks must hit the same id in less than kCiftTik; a reload that moves another row
    // under the pointer does not complete the pair. A sonTikMs_ of -1 means that no first click is
    // waiting.
    if (sonTikMs_ >= 0 && sonTikId_ == satir.id && simdiMs - sonTikMs_ < kCiftTik) {
        // A third quick click starts a new pair rather than opening again.
        sonTikMs_ = -1;
        ac(satir);
        return;
    }
    sonTikId_ = satir.id;
    sonTikMs_ = simdiMs;
}

bool TeklifListeDenetleyici::satirTusu(int tus, Qt::KeyboardModifiers d) {
    // The keypad modifier is not in this mask, so Enter on the keypad works like Return.
    if (d & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier))
        return false;
    switch (tus) {
    case Qt::Key_Down:
        secimTasi(1);
        return true;
    case Qt::Key_Up:
        secimTasi(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // True means the key was handled, also when nothing is selected and nothing opens.
        if (const TeklifSatiri *s = seciliSatir())
            ac(*s);
        return true;
    case Qt::Key_Delete:
        // Delete follows the row's state: a row in the trash is removed for good, any other goes
        // to the trash. Both ask first in eylem(). Without the delete right, or while the row is
        // busy, the key is swallowed.
        if (const TeklifSatiri *s = seciliSatir(); s && izinler().sil && !satirMesgul(s->id))
            eylem(*s, s->silindi ? QStringLiteral("kalici") : QStringLiteral("cop"));
        return true;
    default:
        return false;
    }
}

// zincir_ is set by the "zincir" action; clearing it has to be followed by the signal for the view
// to notice.
void TeklifListeDenetleyici::zinciriKapat() {
    zincir_.reset();
    Q_EMIT degisti();
}

void TeklifListeDenetleyici::turSec(const QString &tur) {
    // Starts from a fresh query rather than a copy, so the filters of the other document kind are
    // not carried over; only the page size is. Any value but "sozlesme" becomes "teklif".
    TeklifSorgusu yeni;
    yeni.tur = tur == u"sozlesme" ? QStringLiteral("sozlesme") : QStringLiteral("teklif");
    yeni.boyut = sorgu().boyut;
    filtrele(yeni);
}

void TeklifListeDenetleyici::durumSec(const QString &kod) {
    filtrele(sorgu().kopya({.durumKod = kod}));
}

void TeklifListeDenetleyici::boyutSec(int boyut) {
    filtrele(sorgu().kopya({.boyut = boyut}));
}

TeklifSorgusu TeklifListeDenetleyici::temizSorgu(const TeklifSorgusu &s) {
    return liste_sorgusu::kalanlar(&TeklifSorgusu::tur)(s);
}

void TeklifListeDenetleyici::temizle() {
    filtrele(temizSorgu(sorgu()));
    // The empty text is announced separately, so that whoever shows the search text can clear it
    // along with the query.
    Q_EMIT aramaMetni(QString());
}

void TeklifListeDenetleyici::tazele() {
    tklTazele(oturum_);
}

void TeklifListeDenetleyici::ac(const TeklifSatiri &satir) {
    if (!sorular_)
        return;
    // Contracts open in the web panel, quotes in the application's own editor.
    if (satir.sozlesme())
        sorular_->web(QStringLiteral("/teklif/sozlesme?id=") + id(satir));
    else
        sorular_->git(QStringLiteral("/teklif/duzenle?id=") + id(satir));
}

void TeklifListeDenetleyici::yeni() {
    if (sorular_ && izinler().olustur)
        sorular_->yeni();
}

TeklifSorgusu TeklifListeDenetleyici::aramayla(const TeklifSorgusu &s, const QString &metin) const {
    return s.kopya({.q = metin});
}

TeklifSorgusu TeklifListeDenetleyici::sayfayla(const TeklifSorgusu &s, int sayfa) const {
    return s.kopya({.sayfa = sayfa});
}

QList<qint64> TeklifListeDenetleyici::kimlikler(const TeklifListe &p) const {
    return tklKimlikler(p.satirlar);
}

DpxSayfaHesabi TeklifListeDenetleyici::hesapla(const TeklifListe &p) const {
    return DpxSayfaHesabi::hesapla(p.sayfa, p.toplam, p.boyut);
}

void TeklifListeDenetleyici::mesgulAyarla(qint64 belge, bool m) {
    // Nothing happens when the row is already in the wanted state, so the signal means a real
    // change and clearing a row twice does no harm.
    if (m ? mesgul_.contains(belge) : !mesgul_.contains(belge))
        return;
    if (m)
        mesgul_.insert(belge);
    else
        mesgul_.remove(belge);
    Q_EMIT degisti();
}

QList<TklEylemOgesi> TeklifListeDenetleyici::menu(const TeklifSatiri &s, const TeklifIzinleri &iz) {
    QList<TklEylemOgesi> l;
    // A row in the trash offers restore and permanent delete only, and nothing at all without the
    // delete right.
    if (s.silindi) {
        if (iz.sil) {
            l.append({QStringLiteral("geri"), Ikon{0xf2ea}, QStringLiteral("Geri al")});
            l.append({QStringLiteral("kalici"), Ikon{0xf1f8}, QStringLiteral("Kalıcı sil"), true, true});
        }
        return l;
    }
    const bool sozlesme = s.sozlesme();
    const QString acEtiketi = sozlesme                   ? QStringLiteral("Aç (web paneli)")
                              : (s.kilit || !iz.duzenle) ? QStringLiteral("Görüntüle")
                                                         : QStringLiteral("Düzenle");
    // The first value of each entry is the key that eylem() compares, so the two must be changed
    // together. A locked quote with all rights lists ac, gonder, pdf, zincir, revizyon, kopyala,
    // not, studyo and cop; unlocked it loses only revizyon. A contract never lists gonder,
    // revizyon or kopyala.
    l.append({QStringLiteral("ac"), sozlesme ? Ikon{0xf35d} : Ikon{0xf304}, acEtiketi});
    if (!sozlesme && iz.gonder)
        l.append({QStringLiteral("gonder"), Ikon{0xf1d8}, QStringLiteral("Gönder")});
    l.append({QStringLiteral("pdf"), Ikon{0xf1c1}, QStringLiteral("PDF")});
    l.append({QStringLiteral("zincir"), Ikon{0xf126}, QStringLiteral("Revizyon zinciri")});
    if (!sozlesme && s.kilit && iz.olustur)
        l.append({QStringLiteral("revizyon"), Ikon{0xf24d}, QStringLiteral("Yeni revizyon")});
    if (!sozlesme && iz.olustur)
        l.append({QStringLiteral("kopyala"), Ikon{0xf0c5}, QStringLiteral("Kopyala")});
    if (iz.duzenle)
        l.append({QStringLiteral("not"), Ikon{0xf249}, QStringLiteral("İç not")});
    // This entry is listed in either case; its last value is true only for an unlocked row with
    // the edit right.
    l.append({QStringLiteral("studyo"), Ikon{0xf53f}, QStringLiteral("Stüdyoda aç (tarayıcı)"),
              !s.kilit && iz.duzenle});
    if (iz.sil)
        l.append({QStringLiteral("cop"), Ikon{0xf2ed}, QStringLiteral("Çöpe at"), true, true, true});
    return l;
}

bool TeklifListeDenetleyici::menuVar(const TeklifSatiri &s, const TeklifIzinleri &iz) {
    // Every row outside the trash has "Aç" and "PDF"; a trashed one only its delete right's two.
    return !s.silindi || iz.sil;
}

namespace {

// Approval is the one status that needs a right of its own; the others need only the edit right
// tested by the callers.
bool sunulur(const TeklifDurumSecenegi &d, const TeklifIzinleri &iz) {
    return d.kod != u"onaylandi" || iz.onayla;
}

} // namespace

QList<TeklifDurumSecenegi> TeklifListeDenetleyici::durumSecenekleri(const TeklifSatiri &s,
                                                                    const TeklifIzinleri &iz) {
    QList<TeklifDurumSecenegi> l;
    if (s.silindi || !iz.duzenle)
        return l;
    for (const TeklifDurumSecenegi &d : s.sonraki)
        if (sunulur(d, iz))
            l.append(d);
    return l;
}

// Gives the same answer as asking whether durumSecenekleri() is non-empty, without building the
// list. A rule added to one has to be added to the other.
bool TeklifListeDenetleyici::durumDegisebilir(const TeklifSatiri &s, const TeklifIzinleri &iz) {
    return !s.silindi && iz.duzenle &&
           std::any_of(s.sonraki.begin(), s.sonraki.end(),
                       [&iz](const TeklifDurumSecenegi &d) { return sunulur(d, iz); });
}

bool TeklifListeDenetleyici::suresiGecti(const TeklifSatiri &s, const QDate &bugun) {
    if (s.sozlesme() || s.gecerlilikBitis.isEmpty())
        return false;
    // YYYY-MM-DD read by hand: QDate::fromString reads its format anew on every call, and a page
    // asks it of every row.
    const QStringView t = QStringView(s.gecerlilikBitis).left(10);
    // Only the first ten characters count, so a time after the date does no harm. A text of
    // another shape is treated as not expired.
    if (t.size() != 10 || t[4] != u'-' || t[7] != u'-')
        return false;
    // Builds the number digit by digit: "05" gives 0, then 0 * 10 + 5 = 5. Anything but an ASCII
    // digit gives -1, which cannot be a real part of the date.
    const auto sayi = [t](qsizetype bas, qsizetype uzunluk) {
        int n = 0;
        for (qsizetype i = bas; i < bas + uzunluk; ++i) {
            if (t[i] < u'0' || t[i] > u'9')
                return -1;
            n = n * 10 + (t[i].unicode() - u'0');
        }
        return n;
    };
    const int yil = sayi(0, 4), ay = sayi(5, 2), gunu = sayi(8, 2);
    if (yil < 0 || ay < 0 || gunu < 0)
        return false;
    // A day that does not exist, such as the 30th of February, makes an invalid QDate and counts
    // as not expired. A limit on the 31st is not yet past on the 31st, but is on the 1st.
    const QDate gun(yil, ay, gunu);
    // Valid through its last day: red only from the day after.
    return gun.isValid() && gun < bugun;
}

QCoro::Task<> TeklifListeDenetleyici::durum(TeklifSatiri satir, TeklifDurumSecenegi secenek) {
    if (!sorular_ || satirMesgul(satir.id))
        co_return;
    QPointer<TeklifListeDenetleyici> ben(this);
    const std::optional<QString> not_ = co_await sorular_->durumNotu(satir.durum, secenek.etiket);
    // No value means the question was cancelled, and nothing has been marked or sent by then. An
    // empty note is a value and goes on.
    if (!ben || !not_)
        co_return;
    mesgulAyarla(satir.id, true);
    // The exception is carried out of the handler because co_await is not allowed inside a catch
    // block, and the error message below has to be awaited.
    std::exception_ptr hata;
    try {
        const TeklifDurumSonucu sonuc =
            co_await teklifIstemciProvider(oturum_).durum(satir.id, secenek.kod, *not_);
        if (!ben)
            co_return;
        sorular_->bildirim(QStringLiteral("Durum güncellendi"),
                           satir.gorunenNo() + QStringLiteral(" → ") + sonuc.durumEtiket);
        tklTazele(oturum_);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (hata) {
        const TeklifHata h = TeklifHata::den(hata);
        // The document changed elsewhere: the row shows its real status again.
        if (h.kod() == 409)
            tklTazele(oturum_);
        // The row is released before the message is shown, so it is not held busy while the user
        // reads.
        mesgulAyarla(satir.id, false);
        co_await sorular_->hata(QStringLiteral("Durum değiştirilemedi"), tklHataMetni(h));
        if (!ben)
            co_return;
    }
    mesgulAyarla(satir.id, false);
}

namespace {

// Turns an exception into an answer with an error text, so the caller gets a SatirYaniti in both
// cases. The result is set to saved only after the write has returned; on failure it keeps its
// default. The function object is taken by value and so lives in this frame for as long as the
// write runs.
QCoro::Task<SatirYaniti> tklEylemGonder(std::function<QCoro::Task<QString>()> yap) {
    SatirYaniti y;
    try {
        QCoro::Task<QString> gorev = yap();
        y.mesaj = co_await std::move(gorev);
        y.sonuc = SatirSonucu::kaydedildi;
    } catch (...) {
        y.hata = tklHataMetni(std::current_exception());
    }
    co_return y;
}

QCoro::Task<> tklBildir(TeklifListeSorulari *sorular, QString mesaj, QString alt) {
    if (!mesaj.isEmpty())
        sorular->bildirim(std::move(mesaj), std::move(alt));
    // The co_return makes this function a coroutine, which its Task return type needs although
    // nothing is awaited.
    co_return;
}

} // namespace

QCoro::Task<> TeklifListeDenetleyici::eylemYap(TeklifSatiri satir,
                                               std::function<QCoro::Task<QString>()> yap) {
    // The empty title tells onayliEylem() to ask nothing, so the write starts directly. The note
    // and the restore come this way.
    DpxOnayAyari soru;
    co_await onayliEylem(std::move(satir), QString(), QString(), std::move(soru), std::move(yap));
}

QCoro::Task<> TeklifListeDenetleyici::anahtarliOlustur(TeklifSatiri satir, TklOlusturmaAkislari::Tur tur) {
    using Tur = TklOlusturmaAkislari::Tur;
    // Two lifetimes are watched: the list may close while the attempt lives on in the session, and
    // the attempt itself may go away. Both are tested after the waits in the loop.
    QPointer<TeklifListeDenetleyici> ben(this);
    TklOlusturmaAkislari &akislar = tklOlusturmaAkislariProvider(oturum_);
    QPointer<TklOlusturmaAkisi> akis(&akislar.akis(tur, satir.id));
    // The attempt is shared by the lists of the session and found by kind and document, so the
    // row's busy mark in this list alone would not reveal it.
    if (akis->asama() == YazmaAsamasi::gonderiliyor || akis->sorguluyor())
        co_return; // already on its way from another list
    const QString baslik =
        tur == Tur::revizyon ? QStringLiteral("Revizyon oluşturulamadı") : QStringLiteral("Kopyalanamadı");
    mesgulAyarla(satir.id, true);
    const Json govde = TklOlusturmaAkislari::govde(tur, satir.id);
    // While the last attempt's outcome is open the same body goes again under the same key.
    std::optional<TeklifYeniBelge> sonuc = co_await akis->yaz(govde, akislar.gonderim(govde));
    // Each round settles one outcome: a document ends the loop, a clear failure is shown and
    // returns, and an unknown outcome asks the user and may try again. Only a round with a result
    // reaches the code after the loop, so sonuc can be used there without a test.
    for (;;) {
        if (!ben || !akis)
            co_return; // the attempt stays with the session, open or settled
        if (sonuc) {
            akis->sifirla();
            tklTazele(oturum_);
            break;
        }
        // The server's refusal is final, so the attempt is reset and the next press starts a new
        // one. This differs from the unknown outcome below, where a reset would lose the key that
        // prevents a second copy.
        if (akis->asama() != YazmaAsamasi::belirsiz) {
            const QString metin = akis->hata() ? tklHataMetni(*akis->hata()) : QString();
            akis->sifirla();
            mesgulAyarla(satir.id, false);
            co_await sorular_->hata(baslik, metin);
            co_return;
        }
        const QString metin = akis->hata() ? tklHataMetni(*akis->hata()) : TeklifHata::kBelirsiz;
        DpxOnayAyari ayar{.metin = metin,
                          .maddeler = {QStringLiteral("\"Tekrar dene\" aynı işlem numarasıyla sorar: kayıt "
                                                      "açıldıysa aynısı döner, çift kayıt oluşmaz.")}};
        const bool tekrar = co_await sorular_->onay(QStringLiteral("İşlemin sonucu bilinmiyor"),
                                                    QStringLiteral("Tekrar dene"), std::move(ayar));
        if (!ben || !akis)
            co_return;
        if (!tekrar) {
            // The attempt stays open: the next press of the action sends it again unchanged.
            tklTazele(oturum_);
            mesgulAyarla(satir.id, false);
            co_return;
        }
        // Repeats the same open attempt; its result is judged from the top of the loop again.
        sonuc = co_await akis->tekrarDene();
    }
    mesgulAyarla(satir.id, false);
    if (tur == Tur::revizyon) {
        // A new revision simply opens; only one that already existed gets a message. A copy is
        // announced in both cases.
        if (sonuc->mukerrer)
            sorular_->bildirim(QStringLiteral("Revizyon zaten oluşturulmuştu"), sonuc->no);
    } else {
        sorular_->bildirim(sonuc->mukerrer ? QStringLiteral("Kopya zaten oluşturulmuştu")
                                           : QStringLiteral("Kopya oluşturuldu"),
                           sonuc->no);
    }
    sorular_->git(QStringLiteral("/teklif/duzenle?id=%1").arg(sonuc->id));
}

QCoro::Task<> TeklifListeDenetleyici::onayliEylem(TeklifSatiri satir, QString baslik, QString dugme,
                                                  DpxOnayAyari ayar,
                                                  std::function<QCoro::Task<QString>()> yap) {
    const QPointer<TeklifListeDenetleyici> ben(this);
    // The callbacks below capture these pointers instead of this, so they do not depend on the
    // list still being there; the question object and the session must therefore outlive the
    // action. Only the busy mark needs the list, and it goes through the guarded pointer.
    TeklifListeSorulari *sorular = sorular_;
    Kapsayici *oturum = &oturum_;
    const qint64 id = satir.id;
    SatirEylemiAyari a{.anahtar = QString::number(satir.id),
                       .isaret =
                           [ben, id](bool m) {
                               if (ben)
                                   ben->mesgulAyarla(id, m);
                           },
                       .gonder = [yap] { return tklEylemGonder(yap); },
                       .hataBasligi = QStringLiteral("İşlem yapılamadı"),
                       .tazele =
                           [oturum] {
                               tklTazele(*oturum);
                           }};
    // Without a title no question is installed.
    if (!baslik.isEmpty())
        a.sor = [sorular, baslik, dugme, ayar] {
            return sorular->onay(baslik, dugme, ayar);
        };
    // An answer without a message is told by the list itself.
    const QString no = satir.gorunenNo();
    a.bildir = [sorular, no](QWidget *, QString mesaj, SatirYaniti) {
        return tklBildir(sorular, mesaj, no);
    };
    a.hataGoster = [sorular](QString b, QString metin) {
        return sorular->hata(std::move(b), std::move(metin));
    };
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    Q_UNUSED(s)
}

QCoro::Task<> TeklifListeDenetleyici::eylem(TeklifSatiri satir, QString anahtar) {
    using Tur = TklOlusturmaAkislari::Tur;
    // Rows without a positive id take no action.
    if (!sorular_ || satir.id <= 0)
        co_return;
    QPointer<TeklifListeDenetleyici> ben(this);
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum_);
    const qint64 belge = satir.id;
    const QString no = satir.gorunenNo();
    if (anahtar == u"ac") {
        ac(satir);
    } else if (anahtar == u"gonder") {
        sorular_->git(QStringLiteral("/teklif/gonder?id=") + id(satir));
    } else if (anahtar == u"zincir") {
        // The whole row is stored, not its id, so the chain view keeps its data when the page
        // changes.
        zincir_ = satir;
        Q_EMIT degisti();
    } else if (anahtar == u"studyo") {
        sorular_->web(QStringLiteral("/teklif/tasarim?id=") + id(satir));
    } else if (anahtar == u"pdf") {
        sorular_->pdf(satir);
    } else if (anahtar == u"fatura") {
        sorular_->baglanti(QStringLiteral("/faturalar/olustur?kaynak=teklif&teklif_id=") + id(satir));
    } else if (anahtar == u"fatura_ac") {
        // Without an invoice id the list of outgoing invoices opens instead of a detail page.
        sorular_->baglanti(satir.fatura.id < 1
                               ? QStringLiteral("/faturalar/giden")
                               : QStringLiteral("/faturalar/detay?id=%1").arg(satir.fatura.id));
    } else if (satirMesgul(belge)) {
        // The order of the branches matters: the actions above only open or show something and
        // work on a busy row too, while those below write. A new action belongs on the side that
        // fits it.
        co_return; // one write at a time on a row
    } else if (anahtar == u"kopyala" && !satir.sozlesme()) {
        co_await anahtarliOlustur(satir, Tur::kopya);
    } else if (anahtar == u"revizyon" && !satir.sozlesme()) {
        // The next number is only shown, not sent: a row at revision 2 asks about R3.
        DpxOnayAyari ayar{
            .metin = no + QStringLiteral(" kopyalanır ve düzenlenebilir yeni sürüm (R%1) açılır.")
                              .arg(satir.revizyon + 1),
            .maddeler = {QStringLiteral("Eski sürüm değişmez; yeni sürüm gönderildiğinde eski "
                                        "sürümün aktif bağlantıları iptal edilir ve arşive alınır.")}};
        const bool evet = co_await sorular_->onay(QStringLiteral("Yeni revizyon oluşturulsun mu?"),
                                                  QStringLiteral("Oluştur"), std::move(ayar));
        if (ben && evet)
            co_await anahtarliOlustur(satir, Tur::revizyon);
    } else if (anahtar == u"not") {
        const std::optional<QString> metin =
            co_await sorular_->icNot(satir.icNot, no + QStringLiteral(" — iç not"));
        // A cancelled dialog gives no value; an empty text is a value and is saved, which is how a
        // note is emptied.
        if (!ben || !metin)
            co_return;
        // The text is captured by value because the write runs after the dialog's result has been
        // handled, and notKaydet() takes its own copy for its frame.
        std::function<QCoro::Task<QString>()> yap = [istemci, belge, m = *metin] {
            return notKaydet(istemci, belge, m);
        };
        co_await eylemYap(satir, std::move(yap));
    } else if (anahtar == u"cop") {
        DpxOnayAyari ayar{.metin = no + QStringLiteral(" listeden kalkar; çöp kutusundan geri alınabilir."),
                          .maddeler = {QStringLiteral("Belgenin aktif paylaşım bağlantıları iptal edilir.")},
                          .tehlike = true};
        // The last argument separates the two deletes: false moves the document to the trash, true
        // in the "kalici" branch removes it for good.
        std::function<QCoro::Task<QString>()> yap = [istemci, belge] {
            return sil(istemci, belge, false);
        };
        co_await onayliEylem(satir, QStringLiteral("Çöp kutusuna taşınsın mı?"), QStringLiteral("Çöpe at"),
                             std::move(ayar), std::move(yap));
    } else if (anahtar == u"geri") {
        // Restoring needs no confirmation, so it goes straight to the write.
        std::function<QCoro::Task<QString>()> yap = [istemci, belge] {
            return geriAl(istemci, belge);
        };
        co_await eylemYap(satir, std::move(yap));
    } else if (anahtar == u"kalici") {
        DpxOnayAyari ayar{.metin = no + QStringLiteral(" ve kalemleri geri alınamaz şekilde silinir."),
                          .maddeler = {},
                          .tehlike = true};
        std::function<QCoro::Task<QString>()> yap = [istemci, belge] {
            return sil(istemci, belge, true);
        };
        co_await onayliEylem(satir, QStringLiteral("Kalıcı olarak silinsin mi?"),
                             QStringLiteral("Kalıcı sil"), std::move(ayar), std::move(yap));
    }
}

} // namespace tarvix
