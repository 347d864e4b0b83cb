/*
 * Draws the import window as a view over the controller d_, which holds the candidates and does
 * the previewing and saving. Dropped or picked files go to the controller, and its guncellendi
 * signal makes the window rebuild its cards from the candidate list. Cards write typed names
 * straight into a candidate and refer to it by request id, since list positions can shift. The
 * opening function builds the body, ties the frame's primary button to the save, and then waits
 * for the frame's result.
 */
#include "app/ekranlar/pazaryeri/pzm_kampanya_aktar_penceresi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_dosya_adi.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_tarih.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;
using D = PzmKaAdayDurumu;

// Shows a whole quantity without decimals and anything else with one: 3.0 asks crSayi for 0
// places, 2.5 for 1. The 1e-9 tolerance lets a value such as 2.9999999999 count as whole, since a
// sum of doubles rarely lands exactly on an integer.
QString ornekMiktari(double adet) {
    return crSayi(adet, std::abs(adet - std::round(adet)) < 1e-9 ? 0 : 1);
}

} // namespace

// Builds the fixed parts once: note, drop zone, an empty column for the cards, and the VAT switch.
// Whatever depends on the candidates is left to ciz(), which runs at the end and again on every
// guncellendi.
PzmKampanyaAktarPenceresi::PzmKampanyaAktarPenceresi(PzmKampanyaIstemci istemci, QString kanal,
                                                     qint64 maksDosya, qint64 maksBayt, QWidget *ust)
    : QWidget(ust), d_(std::move(istemci), std::move(kanal), maksDosya, maksBayt) {
    setObjectName(QStringLiteral("kmp-aktar-penceresi"));
    // Only a default: the member is public and may be assigned after construction, so the click
    // handler reads it at the moment of use and checks that it is not empty.
    dosyaSor = [](QWidget *baglam) {
        return QFileDialog::getOpenFileNames(
            baglam, QStringLiteral("Reklam raporu seçin"), dpxDosyaKlasoru(),
            QStringLiteral("Reklam raporu (Excel/CSV) (*.xlsx *.xls *.csv)"));
    };
    auto *d = dpxDikeyDuzen(this, 12);
    d->addWidget(new PzmBant(
        QStringLiteral(
            "Trendyol Satıcı Paneli › Reklam › Raporlar'dan \"Ürün Raporu\"nu indirip buraya bırakın. Her "
            "dosya önce önizlenir (kaydedilmez); aynı kampanya ve dönemin eski raporu kaydedince YERİNE "
            "yazılır."),
        PzmBantTuru::bilgi));

    bolge_ = new QFrame;
    bolge_->setObjectName(QStringLiteral("kmp-birakma"));
    bolge_->setAcceptDrops(true);
    bolge_->setCursor(Qt::PointingHandCursor);
    // The zone is a plain QFrame without handlers of its own, so its drags, drops and clicks are
    // caught in eventFilter() of this window.
    bolge_->installEventFilter(this);
    auto *bd = dpxDikeyDuzen(bolge_, 4, {16, 18, 16, 18});
    bd->addWidget(new IkonEtiketi(Ikon{0xf093}, 18, pzmRenk(P::gri500)), 0, Qt::AlignHCenter);
    // Created empty because its text depends on the drag state; bolgeCiz() fills it in before the
    // constructor returns.
    bolgeMetni_ = pzmEtiket(QString(), P::gri900, 13, 600);
    bd->addWidget(bolgeMetni_, 0, Qt::AlignHCenter);
    // maksMb() divides whole numbers, so a limit of 1572864 bytes (1.5 MB) is shown as 1.
    bd->addWidget(
        pzmEtiket(QStringLiteral(".xlsx, .xls, .csv · dosya başına en çok %1 MB · en fazla %2 dosya")
                      .arg(d_.maksMb())
                      .arg(d_.maksDosya()),
                  P::gri500, 11),
        0, Qt::AlignHCenter);
    d->addWidget(bolge_);

    kartlar_ = new QVBoxLayout;
    kartlar_->setSpacing(10);
    d->addLayout(kartlar_);

    // Starts unticked to match the controller's kdvDahil_, which also begins false. From then on
    // the two agree only through this callback.
    kdv_ = new DpxOnayKutusu(
        false,
        QStringLiteral("Rapordaki harcama KDV DAHİL (Trendyol raporu normalde KDV hariçtir; emin "
                       "değilseniz kapalı bırakın)"),
        {}, [this](bool v) { d_.kdvDahilAyarla(v); });
    kdv_->setObjectName(QStringLiteral("kmp-kdv"));
    d->addWidget(kdv_);

    connect(&d_, &PzmKampanyaAktarDenetleyici::guncellendi, this, &PzmKampanyaAktarPenceresi::ciz);
    ciz();
}

// pencere_ has to be set before altGuncelle(), which returns at once without a frame. The
// constructor's own redraw came too early to label the button, so the label is settled here.
void PzmKampanyaAktarPenceresi::pencereAyarla(DpxFormPenceresi *pencere) {
    pencere_ = pencere;
    d_.durumAyarla(&pencere->durum());
    // The frame keeps this function, so it holds a guarded pointer: once the body is gone the
    // answer is false instead of a call on a destroyed widget.
    pencere->kirliIslevAyarla([ben = QPointer(this)] { return ben && ben->kirli(); });
    altGuncelle();
}

// An empty list is not dirty. A candidate whose preview failed does count, because every state
// other than kaydedildi does.
bool PzmKampanyaAktarPenceresi::kirli() const {
    const QList<PzmKaAday> &l = d_.adaylar();
    return std::any_of(l.cbegin(), l.cend(),
                       [](const PzmKaAday &a) { return a.durum != PzmKaAdayDurumu::kaydedildi; });
}

// Puts the zone in line with two things, a running save and surukleniyor_. Code that changes
// surukleniyor_ has to call this afterwards, as nothing else watches the flag.
void PzmKampanyaAktarPenceresi::bolgeCiz() {
    const bool etkin = !d_.kaydediyor();
    bolge_->setEnabled(etkin);
    bolge_->setStyleSheet(
        QStringLiteral("#kmp-birakma{border:%1px dashed %2;background:%3;border-radius:12px;}")
            .arg(surukleniyor_ ? 2 : 1)
            .arg(Tema::stilRengi(surukleniyor_ ? P::mavi600 : Tema::kartKenari),
                 Tema::stilRengi(surukleniyor_ ? P::mavi50 : Tema::tabloSatirZemini)));
    bolgeMetni_->setText(surukleniyor_ ? QStringLiteral("Dosyaları bırakın")
                                       : QStringLiteral("Dosya seçin ya da buraya sürükleyin"));
}

// Returning true ends the event here; returning false passes it on to the frame itself. Events of
// other objects go to the base class untouched.
bool PzmKampanyaAktarPenceresi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne != bolge_)
        return QWidget::eventFilter(nesne, olay);
    switch (olay->type()) {
    case QEvent::DragEnter: {
        auto *o = static_cast<QDragEnterEvent *>(olay);
        // Leaving the event unaccepted makes Qt refuse the drag, so no drop follows it. The
        // highlight is set only after this test.
        if (d_.kaydediyor() || !o->mimeData()->hasUrls())
            return false;
        o->acceptProposedAction();
        surukleniyor_ = true;
        bolgeCiz();
        return true;
    }
    case QEvent::DragLeave:
        surukleniyor_ = false;
        bolgeCiz();
        return true;
    case QEvent::Drop: {
        auto *o = static_cast<QDropEvent *>(olay);
        surukleniyor_ = false;
        bolgeCiz();
        QList<PzmKaDosya> dosyalar;
        // Only paths are collected, so veri stays unset for these files. Links that are not local
        // files are skipped, and a drop made up of nothing else adds no candidate.
        for (const QUrl &u : o->mimeData()->urls())
            if (u.isLocalFile())
                dosyalar.append({u.toLocalFile()});
        o->acceptProposedAction();
        // The lambda takes its own copy of the list, as dosyalar is local to this case and must
        // not be captured by reference.
        if (!dosyalar.isEmpty())
            pzmSonra(this, [this, dosyalar] { ekle(dosyalar); });
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *o = static_cast<QMouseEvent *>(olay);
        if (o->button() == Qt::LeftButton && !d_.kaydediyor() && dosyaSor)
            pzmSonra(this, [this] {
                QList<PzmKaDosya> dosyalar;
                for (const QString &y : dosyaSor(this))
                    dosyalar.append({y});
                // A cancelled dialog gives an empty list; then nothing is added and the remembered
                // folder stays as it was.
                if (!dosyalar.isEmpty()) {
                    dpxDosyaKlasorunuHatirla(dosyalar.first().yol);
                    ekle(dosyalar);
                }
            });
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(nesne, olay);
}

// Refusals do not undo the rest of the batch. They come back as texts, which retBildirimi() turns
// into a single toast, or into no value when there is nothing to report.
void PzmKampanyaAktarPenceresi::ekle(const QList<PzmKaDosya> &dosyalar) {
    const QStringList retler = d_.ekle(dosyalar);
    if (const auto b = PzmKampanyaAktarDenetleyici::retBildirimi(retler))
        dpxBildirim(this, b->first, {.alt = b->second, .hata = true});
}

// Puts the number of sendable candidates in the button: 0 gives "Aktar", 3 gives "Aktar (3)". It
// runs on every keystroke in a name field, so the frame is touched only when the label really
// differs.
void PzmKampanyaAktarPenceresi::altGuncelle() {
    if (!pencere_)
        return;
    const int n = d_.gonderilebilirSayisi();
    const QString etiket = n > 0 ? QStringLiteral("Aktar (%1)").arg(n) : QStringLiteral("Aktar");
    // birincilAyarla takes label and action together, so the action is handed over again each
    // time. It only emits kaydetIstendi; the save itself hangs on that signal in
    // pzmKampanyaAktarAc().
    if (pencere_->birincilEtiket() != etiket)
        pencere_->birincilAyarla(etiket, [p = pencere_] {
            if (p)
                Q_EMIT p->kaydetIstendi();
        });
}

void PzmKampanyaAktarPenceresi::ciz() {
    // The field being typed in keeps the focus across the redraw.
    int odakli = -1, imlec = 0;
    for (int i = 0; i < d_.adaylar().size(); ++i)
        if (auto *g = findChild<DpxGirdi *>(QStringLiteral("kmp-ad-%1").arg(i)); g && g->alan()->hasFocus()) {
            odakli = i;
            imlec = g->alan()->cursorPosition();
        }
    // takeAt() gives up ownership of the layout item but does not delete its widget, so both are
    // released here. The widget is hidden first because deleteLater() waits for the event loop,
    // and it is not deleted directly because a redraw may start from one of that card's own
    // controls.
    while (QLayoutItem *o = kartlar_->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    for (int i = 0; i < d_.adaylar().size(); ++i)
        kartlar_->addWidget(kart(i));
    kdv_->setEnabled(!d_.kaydediyor());
    bolgeCiz();
    altGuncelle();
    if (odakli >= 0)
        if (auto *g = findChild<DpxGirdi *>(QStringLiteral("kmp-ad-%1").arg(odakli)); g && g->isEnabled()) {
            g->alan()->setFocus();
            g->alan()->setCursorPosition(imlec);
        }
}

// Builds one card from the candidate's present state. The reference a points into the controller's
// list and is good only during this call, so the callbacks below capture the id and never a.
QWidget *PzmKampanyaAktarPenceresi::kart(int i) {
    const PzmKaAday &a = d_.adaylar().at(i);
    const bool hatali = a.durum == D::hata || a.durum == D::kayitHatasi;
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("kmp-aday-%1").arg(i));
    k->setStyleSheet(
        QStringLiteral("#kmp-aday-%1{background:%2;border:1px solid %3;border-radius:12px;}")
            .arg(i)
            .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(hatali ? P::kirmizi600 : Tema::kartKenari)));
    auto *d = dpxDikeyDuzen(k, 8, {12, 10, 12, 10});
    auto *bas = new QHBoxLayout;
    bas->setSpacing(8);
    if (a.durum == D::okunuyor || a.durum == D::kaydediliyor)
        bas->addWidget(new DpxDonenSimge(11, P::gri500));
    else if (a.durum == D::hazir)
        bas->addWidget(new IkonEtiketi(Ikon{0xf1c3}, 14, pzmRenk(P::yesil700)));
    else if (a.durum == D::kaydedildi)
        bas->addWidget(new IkonEtiketi(Ikon{0xf058}, 14, pzmRenk(P::yesil700)));
    else
        bas->addWidget(new IkonEtiketi(Ikon{0xf06a}, 14, pzmRenk(P::kirmizi600)));
    // A name from the user's disk: drawn as every file list draws one (direction marks
    // neutralised, cut in the middle).
    auto *ad = new DpxDosyaAdi(a.dosyaAdi);
    ad->setObjectName(QStringLiteral("pzmKampanyaDosyaAdi"));
    pzmYaziStili(ad,
                 QStringLiteral("color:%1;font-size:13px;font-weight:700;").arg(Tema::stilRengi(P::gri900)));
    bas->addWidget(ad, 1);
    const QString kimlik = a.istekKimligi;
    // Finds the candidate's position at the time of the click. If the first of three files is
    // removed, the third card's id now gives 1 instead of 2. The answer is -1 when no candidate
    // has that id, and the retry button and name field then do nothing.
    const auto sira = [this, kimlik]() -> int {
        for (int j = 0; j < d_.adaylar().size(); ++j)
            if (d_.adaylar().at(j).istekKimligi == kimlik)
                return j;
        return -1;
    };
    if (a.durum == D::hata) {
        auto *yeniden = new DpxDugme(
            {.etiket = QStringLiteral("Yeniden dene"), .simge = Ikon{0xf01e}, .eylem = [this, sira] {
                 if (const int j = sira(); j >= 0) {
                     // A QCoro task starts at once and goes on after its Task object is destroyed,
                     // so dropping t does not cancel the preview.
                     QCoro::Task<> t = d_.onizle(j);
                     Q_UNUSED(t)
                 }
             }});
        yeniden->setObjectName(QStringLiteral("kmp-yeniden-%1").arg(i));
        bas->addWidget(yeniden);
    }
    // During a save no card offers removal, not just the one being sent. A saved candidate has no
    // such button either.
    if (a.durum != D::kaydediliyor && a.durum != D::kaydedildi && !d_.kaydediyor()) {
        auto *kaldir =
            new DpxDugme({.simge = Ikon{0xf00d},
                          .eylem = [this, sira] { pzmSonra(this, [this, sira] { d_.kaldir(sira()); }); },
                          .ipucu = QStringLiteral("Listeden çıkar"),
                          .ic = {6, 4, 6, 4}});
        kaldir->setObjectName(QStringLiteral("kmp-kaldir-%1").arg(i));
        bas->addWidget(kaldir);
    }
    d->addLayout(bas);
    // The same label carries good and bad news: green once saved, red in every other state.
    if (!a.mesaj.isEmpty()) {
        QLabel *m = pzmEtiket(a.mesaj, a.durum == D::kaydedildi ? P::yesil700 : P::kirmizi600, 12);
        m->setWordWrap(true);
        m->setObjectName(QStringLiteral("kmp-mesaj-%1").arg(i));
        d->addWidget(m);
    }
    // Without a successful preview there are no figures to show or complete, so the card ends
    // after its heading and message.
    if (!a.onizleme || !a.onizleme->ok)
        return k;
    const PzmKaOnizleme &p = *a.onizleme;
    // A failed save leaves the fields open, so the name or period can be corrected and sent again.
    // While any save runs, the fields of all cards are locked.
    const bool duzenlenir = (a.durum == D::hazir || a.durum == D::kayitHatasi) && !d_.kaydediyor();
    auto *satir = new QHBoxLayout;
    satir->setSpacing(8);
    // Typing writes straight into the candidate and refreshes only the button's count. Calling
    // ciz() here would replace the very field being typed in.
    auto *girdi = new DpxGirdi({.metin = a.kampanya,
                                .ipucu = QStringLiteral("Kampanya adı"),
                                .degisti = [this, sira](const QString &t) {
                                    if (const int j = sira(); j >= 0) {
                                        d_.aday(j).kampanya = t;
                                        altGuncelle();
                                    }
                                }});
    girdi->setObjectName(QStringLiteral("kmp-ad-%1").arg(i));
    girdi->setSaltOkunur(!duzenlenir);
    satir->addWidget(girdi, 1);
    // One pass for the start day, one for the end day. An unset day shows the word for it in place
    // of a date. For the first card the buttons are named kmp-bas-0 and kmp-bit-0.
    for (const bool baslangic : {true, false}) {
        const QString gun = baslangic ? a.bas : a.bit;
        auto *b = new DpxDugme(
            {.etiket = gun.isEmpty() ? (baslangic ? QStringLiteral("Başlangıç") : QStringLiteral("Bitiş"))
                                     : pzmKaTarih(gun),
             .simge = Ikon{0xf073},
             .eylem = duzenlenir ? std::function<void()>([this, kimlik, baslangic] {
                 QCoro::Task<> t = gunSec(kimlik, baslangic);
                 Q_UNUSED(t)
             })
                                 : std::function<void()>()});
        b->setObjectName(QStringLiteral("kmp-%1-%2")
                             .arg(baslangic ? QStringLiteral("bas") : QStringLiteral("bit"))
                             .arg(i));
        b->setEnabled(duzenlenir);
        satir->addWidget(b);
    }
    d->addLayout(satir);
    // The days are compared as text, which is right only while their stored form sorts like dates:
    // year first, month and day padded with zeros. Equal days pass, so a one-day period is
    // accepted. This line only shows the message and does not itself stop a save.
    if (!a.bas.isEmpty() && !a.bit.isEmpty() && a.bas > a.bit)
        d->addWidget(pzmEtiket(QStringLiteral("Başlangıç bitişten sonra olamaz."), P::kirmizi600, 12));
    QString ozet = QStringLiteral("%1 satır · harcama ").arg(p.satir) + crPara(p.harcama) +
                   QStringLiteral(" · ciro ") + crPara(p.ciro) + QStringLiteral(" · ") + pzmKaAdet(p.adet) +
                   QStringLiteral(" adet · ") + pzmKaAdet(p.tiklama) + QStringLiteral(" tıklama");
    if (p.eslesmeyen >= 1)
        ozet += QStringLiteral(" · %1 satır ürünle eşleşmedi").arg(p.eslesmeyen);
    QLabel *oz = pzmEtiket(ozet, P::gri500, 12);
    oz->setWordWrap(true);
    d->addWidget(oz);
    for (const QString &cakisan : p.cakisan)
        d->addWidget(new PzmBant(QStringLiteral("Zaten aktarılmış: ") + cakisan +
                                     QStringLiteral(" — kaydedince yerine yazılır."),
                                 PzmBantTuru::uyari));
    if (p.baskaHarcama > 0)
        d->addWidget(
            new PzmBant(QStringLiteral("Bu dönemde başka raporlardan ") + crPara(p.baskaHarcama) +
                            QStringLiteral(" harcama zaten var (çakışan günler iki kez sayılabilir)."),
                        PzmBantTuru::uyari));
    for (const QString &u : p.uyarilar)
        d->addWidget(new PzmBant(u, PzmBantTuru::uyari));
    const QString simge = paraSimgesi(QStringLiteral("TRY"));
    // At most five sample rows: 12 samples show 5, and 3 show 3. The type is spelled out because
    // std::min needs both arguments alike, and 5 is an int while size() is a qsizetype.
    for (qsizetype j = 0; j < std::min<qsizetype>(5, p.ornek.size()); ++j) {
        const PzmKaOnizleme::Ornek &o = p.ornek.at(j);
        auto *s = new QHBoxLayout;
        s->setSpacing(6);
        s->addWidget(o.eslesti ? new IkonEtiketi(Ikon{0xf0c1}, 11, pzmRenk(P::yesil700))
                               : new IkonEtiketi(Ikon{0xf127}, 11, pzmRenk(P::amber600)));
        QLabel *u = pzmEtiket(o.urunAdi, P::gri900, 12);
        // With the Ignored policy and no minimum width, a long product name gives up space instead
        // of stretching the card, and the figures beside it keep theirs.
        u->setMinimumWidth(0);
        u->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        s->addWidget(u, 1);
        s->addWidget(pzmEtiket(crSayi(o.harcama, 2) + u' ' + simge + QStringLiteral(" → ") +
                                   crSayi(o.ciro, 2) + u' ' + simge + QStringLiteral(" · ") +
                                   ornekMiktari(o.adet) + QStringLiteral(" ad."),
                               P::gri500, 12));
        d->addLayout(s);
    }
    return k;
}

// The id is taken by value so that it lives in the coroutine's own frame while the picker is open;
// bul refers to that copy.
QCoro::Task<> PzmKampanyaAktarPenceresi::gunSec(QString kimlik, bool baslangic) {
    QPointer<PzmKampanyaAktarPenceresi> ben(this);
    const auto bul = [this, &kimlik]() -> int {
        for (int j = 0; j < d_.adaylar().size(); ++j)
            if (d_.adaylar().at(j).istekKimligi == kimlik)
                return j;
        return -1;
    };
    int j = bul();
    if (j < 0)
        co_return;
    const QString simdiki = baslangic ? d_.adaylar().at(j).bas : d_.adaylar().at(j).bit;
    const std::optional<QString> gun = co_await pzmKaTarihSec(this, simdiki);
    // ben is tested first, since nothing of this window may be touched if it was destroyed during
    // the wait. No day chosen leaves the candidate as it was.
    if (!ben || !gun)
        co_return;
    // Looked up again because the list may have changed during the wait; the earlier index could
    // now mean another file or lie past the end.
    j = bul();
    if (j < 0)
        co_return;
    (baslangic ? d_.aday(j).bas : d_.aday(j).bit) = *gun;
    // aday() hands out a plain reference and writing through it emits nothing, so the new day
    // appears only through this explicit redraw.
    ciz();
}

// Passes the save to the controller and handles its outcomes: a text to show as an error,
// everything saved, or neither. In the last case the window stays open.
QCoro::Task<> PzmKampanyaAktarPenceresi::kaydet() {
    QPointer<PzmKampanyaAktarPenceresi> ben(this);
    bool tamam = false;
    PzmKampanyaAktarDenetleyici *d = &d_;
    const std::optional<QString> yok = co_await d->kaydet(&tamam);
    if (!ben)
        co_return;
    if (yok) {
        // The hint depends on the exact sentence the controller returns. If that wording changes
        // there alone, the toast still appears but loses its second line.
        const bool bos = *yok == u"Aktarılacak dosya yok";
        dpxBildirim(this, *yok,
                    {.alt = bos ? QStringLiteral("Önizlemesi başarılı bir rapor ekleyin.") : QString(),
                     .hata = true});
        co_return;
    }
    if (tamam) {
        // Inside a frame the count goes out through bitir(); a body used without one closes its
        // dialog directly with the same value.
        if (pencere_)
            pencere_->bitir(d_.kaydedilen());
        else
            dpxDiyalogKapat(this, d_.kaydedilen());
    }
}

// Suspends until the frame closes. oturum is a reference, but it is used only before that wait, to
// build the client.
QCoro::Task<std::optional<int>> pzmKampanyaAktarAc(QWidget *baglam, Kapsayici &oturum, PzmKanal kanal,
                                                   qint64 maksDosya, qint64 maksBayt) {
    auto *govde = new PzmKampanyaAktarPenceresi(PzmKampanyaIstemci(pzmIstemciProvider(oturum)), kanal.kod,
                                                maksDosya, maksBayt);
    QPointer<PzmKampanyaAktarPenceresi> g(govde);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Reklam raporu içe aktar"),
                                          .govde = govde,
                                          .enFazlaGenislik = 760,
                                          .birincilEtiket = QStringLiteral("Aktar")});
    // Using govde as the context object drops the connection when the body is destroyed. The
    // kaydediyor() test ignores a second press while a save is running, so the same candidates are
    // not sent twice side by side.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g && !g->denetleyici().kaydediyor()) {
            QCoro::Task<> t = g->kaydet();
        }
    });
    // Done before opening, so the frame already has its dirty check, busy state and button label
    // when it is shown.
    govde->pencereAyarla(pencere);
    // Nothing closes it while the files are being saved (the frame's busy state).
    QCoro::Task<QVariant> ac = formPenceresiAc(baglam, pencere);
    const QVariant sonuc = co_await std::move(ac);
    // An invalid QVariant means the frame closed without a result. That becomes no value, which
    // the caller can tell apart from a count.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toInt();
}

} // namespace tarvix
