/*
 * Builds one invoice list screen and paints it from its controller. The widgets are made once in
 * kur; user actions go to the controller or start a dialog coroutine, and the controller's degisti
 * signal leads back to ciz, which pushes the current state into the header, filters, toolbar,
 * table, footer and preview. The rows, the query and the ticks live in the controller, while the
 * screen keeps what painting needs: the chosen columns, the failure, empty query and totals last
 * shown, and the document jobs under way. Code that goes on after a co_await checks a QPointer to
 * the screen before touching it again.
 */
#include "app/ekranlar/fatura/fat_liste_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_arac_cubugu.h"
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_belge_eylemleri.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_cari_pencereleri.h"
#include "app/ekranlar/fatura/fat_csv.h"
#include "app/ekranlar/fatura/fat_filtre_cubugu.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_hata_metni.h"
#include "app/ekranlar/fatura/fat_liste_tablosu.h"
#include "app/ekranlar/fatura/fat_not_pencereleri.h"
#include "app/ekranlar/fatura/fat_onizleme_paneli.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_sil_pencereleri.h"
#include "app/ekranlar/fatura/fat_toplu_indirme.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_daha_yukle.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// The label starts empty; its text is set later by the painting methods.
QLabel *yazi(qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *e = dpxDuzEtiket(QString(), ust);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

// The result is plain text, so a caller that puts it into rich text has to escape it.
QString para(double x, const QString &kod) {
    return crSayi(x, 2) + u' ' + paraSimgesi(kod);
}

} // namespace

// Gives one rich text and one tooltip per currency, at the same index in both lists; dipCiz relies
// on that pairing. With no currency both lists stay empty, but the note on excluded invoices is
// still filled.
FatDipToplam fatDipToplam(const FatToplamlar &t, bool genis) {
    FatDipToplam d;
    for (const auto &[kod, p] : t.para) {
        // The label shows this as HTML, so the code and the amounts are escaped, and the wider
        // gaps are nbsp entities because HTML folds plain spaces into one.
        QString m = kod.toHtmlEscaped() + QStringLiteral(" · ") + fatAdet(p.adet) +
                    QStringLiteral(" fatura&nbsp;&nbsp;") + QStringLiteral("Toplam <b>") +
                    para(p.toplam, kod).toHtmlEscaped() + QStringLiteral("</b>");
        if (genis)
            m += QStringLiteral("&nbsp;&nbsp;·&nbsp;&nbsp;Ödenecek ") +
                 para(p.odenecek, kod).toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;·&nbsp;&nbsp;Matrah ") +
                 para(p.matrah, kod).toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;·&nbsp;&nbsp;KDV ") +
                 para(p.kdv, kod).toHtmlEscaped();
        d.paralar << m;
        d.ipuclari << QStringLiteral("Toplam ") + para(p.toplam, kod) + QStringLiteral("\nÖdenecek ") +
                          para(p.odenecek, kod) + QStringLiteral("\nMatrah ") + para(p.matrah, kod) +
                          QStringLiteral("\nKDV ") + para(p.kdv, kod);
    }
    // With 3 excluded invoices the wide form ends in "hariç (3)" and the narrow one reads "hariç:
    // 3"; with 0 neither shows a number.
    if (genis)
        d.haric = t.gecersizAdet == 0
                      ? QStringLiteral("iptal/reddedilen hariç")
                      : QStringLiteral("iptal/reddedilen hariç (") + fatAdet(t.gecersizAdet) + u')';
    else
        d.haric = t.gecersizAdet == 0 ? QStringLiteral("iptal/red hariç")
                                      : QStringLiteral("hariç: ") + fatAdet(t.gecersizAdet);
    return d;
}

// With 200 of 950 rows loaded the text has both parts, 950 kayıt and 200 yüklendi. The second part
// goes once the loaded rows reach the total, and before the first answer neither number is used.
QString fatSayacMetni(bool yuklendi, qint64 toplam, qint64 yuklenen) {
    if (!yuklendi)
        return QStringLiteral("Yükleniyor…");
    QString m = fatAdet(toplam) + QStringLiteral(" kayıt");
    if (yuklenen < toplam)
        m += QStringLiteral("  · ") + fatAdet(yuklenen) + QStringLiteral(" yüklendi");
    return m;
}

// gorunur_ is read through d_->yon(), since sorgu has been moved into the controller by then.
// Members are initialised in declaration order, so d_ has to stay declared before gorunur_.
FatListeEkrani::FatListeEkrani(Kapsayici &oturum, FatListeSorgusu sorgu, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new FatListeDenetleyici(oturum, std::move(sorgu), this)),
      gorunur_(fatSutunDeposuProvider(oturum).gorunur(d_->yon())), mesguller_(new SatirMesgulleri(this)) {
    setObjectName(QStringLiteral("fatura-liste-") + d_->yon());
    // The document folder's hourly sweep runs while invoice screens are built.
    fatBelgeBakimi(oturum).supurGerekirse();
    // ciz uses the widgets made here without null checks, so they must exist before the signals
    // are connected and before the first paint.
    kur();
    connect(d_, &FatListeDenetleyici::degisti, this, &FatListeEkrani::ciz);
    // A right the server refused leaves the toolbar and the row menus at once.
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, &FatListeEkrani::ciz);
    // belgeIsle takes its arguments by value, so the references the signal hands over need to last
    // only until the call; the coroutine works on its own copies.
    connect(d_, &FatListeDenetleyici::belgeIstendi, this,
            [this](const FatSatir &s, const QString &f, const QString &y) { belgeIsle(s, f, y); });
    ciz();
    // After the first frame: the grid takes the keys and the first page is asked for.
    QTimer::singleShot(0, this, [this] {
        tablo_->setFocus(Qt::OtherFocusReason);
        d_->sayfalariOku();
    });
}

FatListeEkrani::~FatListeEkrani() = default;

// Makes the widget tree a single time, in the constructor. What is shown and what it says is left
// to ciz, dipCiz and onizlemeyiCiz, which may run any number of times.
void FatListeEkrani::kur() {
    auto *dizi = dpxDikeyDuzen(this, 12, {20, 16, 20, 16});
    const bool gelen = d_->yon() == u"gelen";
    baslik_ = new FatModulBaslik(
        oturum_, {.aktif = d_->yon(),
                  .aciklama = gelen ? QStringLiteral("Size kesilen e-Fatura ve e-Arşiv faturaları.")
                                    : QStringLiteral("Kestiğiniz e-Fatura ve e-Arşiv faturaları.")});
    dizi->addWidget(baslik_);

    // Content or status card, one of them shown: a plain column, so the filter bar's wrapping rows
    // get the height they need. On a short window the column scrolls rather than squeezing the
    // table below a useful height.
    govde_ = fatKaydirmaSutunu(this, dizi);
    // The layout's own widget is the parent, so the content sits inside the scrolled column, where
    // ciz later adds the status card too.
    QWidget *sutun = govde_->parentWidget();

    icerik_ = new QWidget(sutun);
    auto *ic = dpxDikeyDuzen(icerik_, 10);
    bant_ = new FatSinirliBandi(FatListeDenetleyici::kSinirliMetni, d_->webYolu(), icerik_);
    ic->addWidget(bant_);
    // The bar hands over a whole query rather than a single changed field, and gets the
    // controller's query back from ciz.
    filtre_ = new FatFiltreCubugu(
        d_->sorgu(), [this](const FatListeSorgusu &q) { d_->sorguyaGec(q); }, icerik_);
    ic->addWidget(filtre_);

    QPointer<FatListeEkrani> ben(this);
    // Turns a member coroutine into a plain callback. The returned task is dropped and the
    // coroutine runs on by itself; a call that comes after the screen is gone does nothing.
    const auto baslat = [ben](QCoro::Task<> (FatListeEkrani::*is)()) {
        return [ben, is] {
            if (ben)
                (ben->*is)();
        };
    };
    arac_ = new FatAracCubugu({.tazele = [this] { d_->tazele(); },
                               .sutunlar = [this] { sutunlar(); },
                               .filtrele = [this](const FatListeSorgusu &q) { d_->sorguyaGec(q); },
                               .csv =
                                   [ben](bool tumu) {
                                       if (ben)
                                           ben->csv(tumu);
                                   },
                               .seciliIndir =
                                   [ben](const QString &f) {
                                       if (ben)
                                           ben->seciliIndir(f);
                                   },
                               .donemZip = baslat(&FatListeEkrani::donemZip),
                               .topluSil = baslat(&FatListeEkrani::topluSil),
                               .yukle =
                                   [this] {
                                       fatWebdeAc(d_->webYolu());
                                   }},
                              icerik_);
    ic->addWidget(arac_);

    // The table card takes the free width; the preview place beside it has a fixed width set in
    // onizlemeyiCiz and resizeEvent.
    auto *satir = new QHBoxLayout;
    satir->setSpacing(12);
    ic->addLayout(satir, 1);

    // Made without a parent: the card created further down receives it once it is filled.
    auto *kartGovde = new QWidget;
    auto *k = dpxDikeyDuzen(kartGovde, 0);
    auto *sayacSatiri = dpxYatayDuzen(nullptr, 6, {14, 10, 14, 10});
    sayac_ = yazi(12.5, QFont::DemiBold, gri700, kartGovde);
    sayac_->setObjectName(QStringLiteral("fat-sayac"));
    sayacSatiri->addWidget(sayac_);
    secimMetni_ = yazi(12.5, QFont::DemiBold, Tema::birincil, kartGovde);
    sayacSatiri->addWidget(secimMetni_);
    secimiKaldir_ = new DpxBaglanti(
        QStringLiteral("Seçimi kaldır (Esc)"), [this] { d_->hepsiniSec(false); }, kartGovde);
    sayacSatiri->addWidget(secimiKaldir_);
    sayacSatiri->addStretch(1);
    donen_ = new DpxDonenSimge(13, Tema::birincil, kartGovde);
    sayacSatiri->addWidget(donen_);
    k->addLayout(sayacSatiri);
    auto *notlar = dpxDikeyDuzen(nullptr, 6, {14, 0, 14, 8});
    tazelemeNotu_ = new FatNot(QString(), QStringLiteral("hata"), kartGovde);
    notlar->addWidget(tazelemeNotu_);
    k->addLayout(notlar);

    auto *yiginKutusu = new QWidget(kartGovde);
    // Three pages share this place, the spinner, the empty state and the table, and ciz picks one
    // of them at each paint of the content.
    tabloYigini_ = new QStackedLayout(yiginKutusu);
    ilkYukleme_ = new QWidget(yiginKutusu);
    auto *iy = new QVBoxLayout(ilkYukleme_);
    iy->addWidget(DpxDonenSimge::halka(ilkYukleme_), 0, Qt::AlignCenter);
    tabloYigini_->addWidget(ilkYukleme_);
    bosAlan_ = new QWidget(yiginKutusu);
    // An empty layout for now; ciz puts the empty state into it through bosAlan_->layout().
    new QVBoxLayout(bosAlan_);
    tabloYigini_->addWidget(bosAlan_);
    // The table reports by callback and changes nothing itself. A click on a column head becomes a
    // new query with another order, loaded from its first page, instead of a rearrangement of the
    // rows loaded so far.
    tablo_ = new FatListeTablosu(
        {.onSirala = [this](const QString &s) { d_->sorguyaGec(d_->sorgu().kopya({.siralama = s})); },
         .onOdak = [this](int i) { d_->odakla(i, true); },
         .onAc =
             [this](int i) {
                 // The index comes from the table and may be -1 or past the rows, so it is checked
                 // before the id is read.
                 if (i >= 0 && i < d_->satirlar().size())
                     d_->detayaGit(d_->satirlar().id(i));
             },
         .onSec = [this](qint64 id, bool b) { d_->secimDegistir(id, b); },
         .onHepsi = [this](bool b) { d_->hepsiniSec(b); },
         .menu = [this](const FatSatir &s) { return fatSatirMenusu(s, d_->yetki()); },
         .onEylem = [this](const FatSatir &s, const QString &a) { eylem(s, a); },
         .onDevam = [this] { d_->sayfalariOku(true); },
         .tus =
             [this](QKeyEvent *o) {
                 return d_->tus(o->key(), o->modifiers(), o->isAutoRepeat());
             }},
        yiginKutusu);
    tabloYigini_->addWidget(tablo_);
    k->addWidget(yiginKutusu, 1);
    // The list's load-more foot: the next 200 rows on demand (scrolling near the end asks too),
    // and the next page's failure.
    daha_ = new DpxDahaYukle(kartGovde);
    k->addWidget(daha_);
    dip_ = new QWidget(kartGovde);
    dip_->setObjectName(QStringLiteral("fat-dip"));
    auto *dd = dpxYatayDuzen(dip_, 16, {14, 8, 14, 10});
    // The wrapping layout lets several currencies flow onto further lines; dipCiz fills it through
    // layout().
    dipParalar_ = new QWidget(dip_);
    new SarmaliDuzen(16, 4, false, dipParalar_);
    dd->addWidget(dipParalar_, 1);
    dipHaric_ = yazi(11.5, QFont::Normal, gri500, dip_);
    dipHaric_->setToolTip(QStringLiteral("İptal edilen ve reddedilen faturalar toplamlara dahil değildir."));
    dd->addWidget(dipHaric_, 0, Qt::AlignTop);
    dip_->installEventFilter(this);
    k->addWidget(dip_);
    auto *kart = new DpxKart(kartGovde);
    kart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    kart->setMinimumHeight(320);
    satir->addWidget(kart, 1);

    onizlemeYeri_ = new QWidget(icerik_);
    // As tall as the table card beside it: the panel scrolls its own parts.
    onizlemeYeri_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // Stays empty until a row is previewed; onizlemeyiCiz adds the panel to this layout.
    dpxDikeyDuzen(onizlemeYeri_);
    satir->addWidget(onizlemeYeri_);
    govde_->addWidget(icerik_, 1);

    // The shortcut acts only while the focus is in this screen or one of its children. With a
    // window-wide context, two list screens in one window would both claim F5, and Qt would treat
    // the key as ambiguous.
    const auto kisayol = [this](QKeySequence tus, std::function<void()> eylem) {
        auto *k = new QShortcut(tus, this);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, std::move(eylem));
    };
    kisayol(QKeySequence(Qt::Key_F5), [this] { d_->tazele(); });
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_F), [this] { filtre_->aramayaOdaklan(); });
}

// Accepting the override makes Qt deliver Escape as an ordinary key press; otherwise a matching
// shortcut elsewhere would fire and keyPressEvent would not see the key.
bool FatListeEkrani::event(QEvent *olay) {
    // The shell closes its side panel on Escape: while the list has a selection or a preview to
    // let go, the key is the list's (it then comes as a key press, up from the focused widget).
    if (olay->type() == QEvent::ShortcutOverride) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        if (tus->key() == Qt::Key_Escape && tus->modifiers() == Qt::NoModifier &&
            (d_->seciliSayisi() > 0 || d_->onizlenen())) {
            olay->accept();
            return true;
        }
    }
    return QWidget::event(olay);
}

// The condition has to match the one in event. If event accepted more than this handles, Escape
// would be taken from the shell and then do nothing for the list.
void FatListeEkrani::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier &&
        (d_->seciliSayisi() > 0 || d_->onizlenen())) {
        d_->esc();
        olay->accept();
        return;
    }
    QWidget::keyPressEvent(olay);
}

// Joins the user's choice with the automatic column and with whether the server sends a page
// count. Both the table and the CSV export ask here, so the file has the columns on the screen.
QList<FatSutun> FatListeEkrani::gorunurSutunlar() const {
    return fatGorunurSutunlar(d_->yon(), d_->otomatikSutun(), gorunur_, !d_->sayfaSayisiYok());
}

// Read from the label, so it is the text of the last paint and not a fresh count.
QString FatListeEkrani::sayacMetni() const {
    return sayac_->text();
}

// The one paint of the screen, run at every change of the controller, even for a cursor move.
// Parts that are costly to rebuild or hold a state of their own are therefore compared first and
// kept if nothing changed. A status card failure ends the paint early, leaving the hidden content
// as it was.
void FatListeEkrani::ciz() {
    const FatListeDenetleyici &d = *d_;
    if (std::exception_ptr h = d.durumKartiHatasi()) {
        // Two exception_ptr are equal only when they refer to the same exception object. Repeated
        // paints of one failure keep the card, while a retry that fails again brings a new object
        // and so a new card, even with the same text.
        if (h != gosterilenHata_ || !durumKarti_) {
            delete durumKarti_;
            durumKarti_ = new FatDurumKarti(
                h, [this] { d_->tazele(); }, d.webYolu());
            durumKarti_->setObjectName(QStringLiteral("fat-durum-karti"));
            govde_->addWidget(durumKarti_, 1);
            gosterilenHata_ = h;
        }
        icerik_->hide();
        durumKarti_->show();
        return;
    }
    // Hidden rather than deleted: the next failure either shows it again or replaces it.
    if (durumKarti_)
        durumKarti_->hide();
    icerik_->show();
    const bool sinirli = d.sinirli();
    baslik_->izinleriAyarla(d.izinler());
    bant_->setVisible(sinirli);
    filtre_->ayarla(d.sorgu(), d.secenekler(), sinirli, d.cariEtiketi(), d.bugun());
    const QList<FatSatir> seciliSatirlar = d.seciliSatirlar();
    // The toolbar gets the ticked rows as figures: how many there are and whether one of them is
    // manual. With nothing ticked any_of gives false.
    arac_->ayarla({.sorgu = d.sorgu(),
                   .sayaclar = d.sayaclar(),
                   .sayaclarVar = !d.sayaclar().isEmpty(),
                   .secili = qint64(seciliSatirlar.size()),
                   .manuelSecili = std::any_of(seciliSatirlar.begin(), seciliSatirlar.end(),
                                               [](const FatSatir &s) { return s.manuel(); }),
                   .toplam = d.toplam(),
                   .yetki = d.yetki(),
                   .sinirli = sinirli});

    sayac_->setText(fatSayacMetni(d.yuklendi(), d.toplam(), d.satirlar().size()));
    const qsizetype secilen = d.seciliSayisi();
    secimMetni_->setVisible(secilen > 0);
    secimiKaldir_->setVisible(secilen > 0);
    secimMetni_->setText(QStringLiteral("  · ") + QString::number(secilen) + QStringLiteral(" seçili"));
    donen_->setVisible(d.sayfaYukleniyor());
    // Only for a failed refresh over rows kept from an earlier load; without rows there is no old
    // list to warn about.
    tazelemeNotu_->setVisible(d.ilkSayfaHatasi() && !d.satirlar().isEmpty());
    if (d.ilkSayfaHatasi())
        tazelemeNotu_->metinAyarla(QStringLiteral("Liste tazelenemedi: ") + fatHataMetni(d.ilkSayfaHatasi()));
    // Without rows the foot is given nothing to show, as there is no list to continue.
    daha_->ayarla(d.satirlar().isEmpty() ? std::nullopt : dahaGorunumu(*d_, [](std::exception_ptr h) {
        return fatHataMetni(h);
    }));

    // This case has to come first: before the first answer the row list is empty as well and would
    // be announced as having no invoices.
    if (!d.yuklendi()) {
        tabloYigini_->setCurrentWidget(ilkYukleme_);
    } else if (d.satirlar().isEmpty()) {
        // The empty state belongs to one query. While that stays the same, repeated paints reuse
        // it, so its button is not replaced under the user's pointer.
        if (bos_ && bosSorgu_ == d.sorgu()) {
            tabloYigini_->setCurrentWidget(bosAlan_);
        } else {
            delete bos_;
            bosSorgu_ = d.sorgu();
            const bool filtre = d.sorgu().filtreVar();
            QList<QWidget *> eylemler;
            // The period is offered before the other filters: a search within bu_ay that finds
            // nothing gets the button for all time, with the search kept, and not the one that
            // clears the filters. With neither a bu_ay period nor a filter there is no button.
            if (d.sorgu().donem == u"bu_ay")
                eylemler << new DpxDugme({.etiket = QStringLiteral("Tüm zamanlara bak"), .eylem = [this] {
                                              d_->sorguyaGec(
                                                  d_->sorgu().kopya({.donem = QStringLiteral("tumu")}));
                                          }});
            else if (filtre)
                eylemler << new DpxDugme({.etiket = QStringLiteral("Süzgeçleri temizle"), .eylem = [this] {
                                              d_->sorguyaGec(d_->sorgu().temiz());
                                          }});
            bos_ = new DpxBos({.simge = filtre ? Ikon{0xf002} : Ikon{0xf570},
                               .baslik = filtre ? QStringLiteral("Bu süzgeçle eşleşen fatura yok.")
                                                : QStringLiteral("Bu dönemde fatura yok."),
                               .eylemler = eylemler},
                              bosAlan_);
            bos_->setObjectName(QStringLiteral("fat-bos"));
            bosAlan_->layout()->addWidget(bos_);
            tabloYigini_->setCurrentWidget(bosAlan_);
        }
    } else {
        tabloYigini_->setCurrentWidget(tablo_);
    }
    // Fed at every paint of the content, even while the spinner or the empty state covers it, so
    // old rows do not linger in it. Ticking and sorting are off in the limited view.
    tablo_->ayarla({.satirlar = d.satirlar(),
                    .sutunlar = gorunurSutunlar(),
                    .secili = d.secim(),
                    .odak = d.odak(),
                    .onizlenen = d.onizlenen(),
                    .dahaVar = d.dahaVar(),
                    .yukleniyor = d.sayfaYukleniyor(),
                    .siralama = d.sorgu().siralama,
                    .secimAcik = !sinirli,
                    .sirala = !sinirli});
    dipCiz();
    onizlemeyiCiz();
}

// Runs from ciz and, after a change of width, from eventFilter. It needs totals, a loaded page and
// at least one row; otherwise the footer is hidden and its labels are left alone.
void FatListeEkrani::dipCiz() {
    const FatListeDenetleyici &d = *d_;
    const bool goster = !d.sinirli() && d.toplamlar().has_value() && d.yuklendi() && !d.satirlar().isEmpty();
    dip_->setVisible(goster);
    if (!goster)
        return;
    // eventFilter tests the same 760; the two must stay equal, or a resize would pass the limit
    // without the wording following.
    const bool genis = dip_->width() >= 760;
    // Rebuilt only when what it shows changed, not at every move of the cursor.
    if (dipGosterilen_ == d.toplamlar() && dipGenis_ == genis && dipParalar_->layout()->count() > 0)
        return;
    dipGosterilen_ = d.toplamlar();
    QLayout *dizi = dipParalar_->layout();
    dpxDuzeniBosalt(dizi);
    dipGenis_ = genis;
    // Here the loop below runs zero times, so this sentence stands alone, while the note on
    // excluded invoices is still set at the end.
    if (d.toplamlar()->para.isEmpty()) {
        QLabel *e = yazi(12, QFont::Normal, gri500, dipParalar_);
        e->setText(QStringLiteral("Süzgeçte geçerli fatura yok."));
        dizi->addWidget(e);
    }
    const FatDipToplam t = fatDipToplam(*d.toplamlar(), genis);
    for (qsizetype i = 0; i < t.paralar.size(); ++i) {
        QLabel *e = yazi(12, QFont::Normal, gri700, dipParalar_);
        e->setTextFormat(Qt::RichText);
        // Cut at the card's edge rather than widening the card past the window beside an open
        // preview; the whole text is the tooltip's.
        e->setMinimumWidth(1);
        e->setText(t.paralar[i]);
        e->setToolTip(t.ipuclari[i]);
        dizi->addWidget(e);
    }
    dipHaric_->setText(t.haric);
}

// Only a change across 760 counts: from 800 to 700 redraws, from 800 to 900 does not. The redraw
// waits for the event loop because it replaces labels, which should not happen in the middle of
// the layout pass that sent the resize. If several are queued, the later ones find nothing changed
// and return.
bool FatListeEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    // The footer's wording follows its own width.
    if (nesne == dip_ && olay->type() == QEvent::Resize && (dip_->width() >= 760) != dipGenis_)
        QTimer::singleShot(0, this, [this] { dipCiz(); });
    return QWidget::eventFilter(nesne, olay);
}

// Brings the panel in line with the controller's previewed row: none removes it, the same row with
// the same content keeps it along with its state, and anything else makes a new one.
void FatListeEkrani::onizlemeyiCiz() {
    const std::optional<FatSatir> s = d_->onizlenenSatir();
    if (!s) {
        if (onizleme_) {
            // The close can come from the panel's own callback, which leads here through degisti.
            // It is therefore hidden now and deleted later, as a direct delete would destroy it
            // while its handler is still running.
            onizleme_->hide();
            onizleme_->deleteLater();
            onizleme_ = nullptr;
        }
        onizlemeYeri_->setVisible(false);
        return;
    }
    // The panel stays for its row; a refreshed row with other content gets a fresh one.
    if (!onizleme_ || onizleme_->satir().id != s->id || !(onizleme_->satir() == *s)) {
        if (onizleme_) {
            onizleme_->hide();
            onizleme_->deleteLater();
        }
        const qint64 id = s->id;
        QPointer<FatListeEkrani> ben(this);
        onizleme_ = new FatOnizlemePaneli(
            oturum_, *s, [this] { d_->onizlemeyiKapat(); },
            [this, id](const QString &kod) {
                // The row is looked up by id at the moment of the action, because a reload may
                // have moved or changed it since the panel was made. If it is no longer loaded,
                // indeks gives a negative number and nothing happens.
                if (const qsizetype i = d_->satirlar().indeks(id); i >= 0)
                    eylem(d_->satirlar().at(i), kod);
            },
            [ben](const FatBelge &b) {
                // The document goes to the controller, where belgeIsle finds it and can use it
                // again for the same row.
                if (ben)
                    ben->d_->onizlemeBelgesiAyarla(b);
            },
            onizlemeYeri_);
        onizlemeYeri_->layout()->addWidget(onizleme_);
    }
    // From a width of 1150 the panel gets 400, below that 340. resizeEvent repeats this rule, so a
    // change has to be made in both places.
    onizlemeYeri_->setFixedWidth(width() >= 1150 ? 400 : 340);
    onizlemeYeri_->setVisible(true);
}

void FatListeEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // At 1100×700 the header, the filters and the toolbar left the table three rows.
    baslik_->sikiAyarla(height() < kSikiBaslikYuksekligi);
    // A hidden place needs no new width, since onizlemeyiCiz sets it before showing the panel.
    if (onizlemeYeri_ && onizlemeYeri_->isVisible())
        onizlemeYeri_->setFixedWidth(width() >= 1150 ? 400 : 340);
}

void FatListeEkrani::sutunlar() {
    QPointer<FatListeEkrani> ben(this);
    // The lambda is itself a coroutine and its closure is destroyed at the end of this statement,
    // while the dialog is still open. It therefore captures nothing and takes all it needs as
    // by-value parameters, which live in the coroutine's frame.
    [](QPointer<FatListeEkrani> ben, QStringList gorunur, bool otomatik, QString yon) -> QCoro::Task<> {
        const std::optional<QStringList> secilen =
            co_await fatSutunSeciciPenceresi(ben, std::move(gorunur), otomatik, std::move(yon));
        // No value means that no choice was made, and the stored columns stay. The screen may also
        // have been closed while the dialog was open.
        if (!secilen || !ben)
            co_return;
        ben->gorunur_ = *secilen;
        fatSutunDeposuProvider(ben->oturum_).yaz(ben->d_->yon(), *secilen);
        ben->ciz();
    }(ben, gorunur_, d_->otomatikSutun(), d_->yon());
}

// Kept twice, as the controller uses it for its page reads and the screen passes its own copy to
// the CSV export.
void FatListeEkrani::beklemeAyarla(FatBekleme bekle) {
    bekle_ = bekle;
    d_->beklemeAyarla(std::move(bekle));
}

// Carries out a row action by its key, coming from the table's menu or the preview panel. The row
// is a copy, so a reload during an open dialog does not change what the action works on. An
// unknown key does nothing.
QCoro::Task<> FatListeEkrani::eylem(FatSatir satir, QString anahtar) {
    // The options as they are now; missing ones fall back to the defaults and no categories.
    const std::optional<FatSecenekler> sec = d_->secenekler();
    const FatLimitler sinir = sec ? sec->limitler : FatLimitler{};
    Kapsayici &o = oturum_;
    if (anahtar == u"detay") {
        d_->detayaGit(satir.id);
    } else if (anahtar == u"pdf_ac") {
        co_await belgeIsle(satir, QStringLiteral("pdf"), QStringLiteral("ac"));
    } else if (anahtar == u"yazdir") {
        co_await belgeIsle(satir, QStringLiteral("pdf"), QStringLiteral("yazdir"));
    } else if (anahtar.startsWith(QStringLiteral("indir_"))) {
        // The prefix is 6 characters long, so indir_pdf leaves pdf as the format.
        const QString format = anahtar.mid(6);
        co_await belgeIsle(satir, format, QStringLiteral("kaydet"));
    } else if (anahtar == u"not") {
        co_await fatNotPenceresi(this, o, satir.id, satir.faturaNo, satir.notlar, satir.guncelleme,
                                 int(sinir.notu));
    } else if (anahtar == u"kategori") {
        const QList<FatKodEtiket> tipler = sec ? sec->stokTipleri : QList<FatKodEtiket>{};
        co_await fatKategoriPenceresi(this, o, satir.id, satir.faturaNo, satir.yon, satir.stokTipi, tipler);
    } else if (anahtar == u"cari_bagla") {
        co_await fatCariBaglaPenceresi(this, o, satir.id, satir.faturaNo, satir.cari.eslesen, satir.karsiVkn);
    } else if (anahtar == u"cari_ekle") {
        // The account the invoice has so far: a matched id of 7 gives 7, while an id of 0 with
        // bagliId 42 gives 42.
        const qint64 onceki = satir.cari.id >= 1 ? satir.cari.id : satir.cari.bagliId;
        co_await fatCariEkleBaglaPenceresi(this, o, satir.id, satir.faturaNo, onceki, satir.karsiTaraf,
                                           satir.karsiVkn);
    } else if (anahtar == u"sil") {
        const SatirSonucu s = co_await fatSatirSil(this, o, mesguller_, satir.id, satir.faturaNo);
        Q_UNUSED(s)
    } else if (anahtar == u"web" || anahtar == u"onay_web" || anahtar == u"iptal_web") {
        fatWebdeAc(fatWebDetayYolu(satir.id));
    }
}

// Exports either the whole query, with the ticked list left empty, or the ticked rows alone.
// Columns and rows are collected before the wait, so later changes on the screen do not reach an
// export under way.
QCoro::Task<> FatListeEkrani::csv(bool tumu) {
    QStringList kodlar;
    for (const FatSutun &s : gorunurSutunlar())
        kodlar << s.kod;
    QList<FatSatir> secili;
    if (!tumu)
        secili = d_->seciliSatirlar();
    co_await fatCsvDisaAktar(this, oturum_, d_->sorgu(), tumu, d_->toplam(), std::move(secili), kodlar,
                             bekle_);
}

QCoro::Task<> FatListeEkrani::seciliIndir(QString format) {
    const std::optional<FatSecenekler> sec = d_->secenekler();
    // Until the options are known, the default-constructed limits apply; topluSil does the same.
    const qint64 sinir = sec ? sec->limitler.zip : FatLimitler{}.zip;
    co_await fatSeciliIndir(this, oturum_, sinir, format, d_->seciliSatirlar());
}

QCoro::Task<> FatListeEkrani::donemZip() {
    co_await fatDonemZipPenceresi(this, oturum_, d_->yon());
}

// The ticked rows are handed over as they are at the call; ticks changed while the dialog is open
// do not alter that list.
QCoro::Task<> FatListeEkrani::topluSil() {
    const std::optional<FatSecenekler> sec = d_->secenekler();
    const qint64 sinir = sec ? sec->limitler.topluSil : FatLimitler{}.topluSil;
    co_await fatTopluSilPenceresi(this, oturum_, sinir, d_->seciliSatirlar());
}

// Opens, prints or saves one document, depending on yol. The parameters are copies because the
// caller's row may be gone before the work ends. Printing the PDF of invoice 15 has the key
// 15:pdf:yazdir; opening the same PDF has another key and may run at the same time.
QCoro::Task<> FatListeEkrani::belgeIsle(FatSatir satir, QString format, QString yol) {
    const QString anahtar = QString::number(satir.id) + u':' + format + u':' + yol;
    // A second press while the same document is on its way (Ctrl+P twice) starts nothing more.
    if (suren_.contains(anahtar))
        co_return;
    suren_.insert(anahtar);
    QPointer<FatListeEkrani> ben(this);
    const qint64 id = satir.id;
    FatBelgeIstegi istek{
        .id = id, .faturaNo = satir.faturaNo, .anahtar = satir.belge.anahtar, .format = format, .yol = yol};
    // The preview's PDF serves the row it belongs to.
    std::function<std::optional<FatBelge>(const QString &)> elde =
        [ben, id](const QString &f) -> std::optional<FatBelge> {
        if (!ben)
            return std::nullopt;
        const std::optional<FatBelge> &o = ben->d_->onizlemeBelgesi();
        // Both the id and the format must match: a PDF held for row 15 is not given out for row 16
        // or for another format of row 15.
        return o && o->id == id && o->format == f ? o : std::nullopt;
    };
    // A newly fetched document is offered to the controller as well, unless the screen has gone in
    // the meantime.
    std::function<void(const FatBelge &)> alindi = [ben](const FatBelge &b) {
        if (ben)
            ben->d_->onizlemeBelgesiAyarla(b);
    };
    co_await fatBelgeIsle(ben.data(), oturum_, std::move(istek), std::move(elde), std::move(alindi));
    // The key must go once the work ends, or the same document could not be requested again on
    // this screen. If the screen is gone, its set went with it.
    if (ben)
        ben->suren_.remove(anahtar);
}

} // namespace tarvix
