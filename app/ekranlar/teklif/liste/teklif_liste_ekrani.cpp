/*
 * Shows the paged list of quotes and contracts and passes what the user does to the controller,
 * which owns the query, the pages, the selection and the rows being written. Handlers change that
 * query or call an action; the controller's degisti signal then runs yenile, which brings header,
 * filters, card, rows and chain panel in line with the controller's state. These steps compare
 * with what was last shown, so a signal that changes nothing visible leaves the widgets alone. The
 * screen is also the controller's TeklifListeSorulari: dialogs, toasts and navigation come back
 * through the overrides at the end. The widgets must all exist before the first yenile, because it
 * reads them without null checks.
 */
#include "app/ekranlar/teklif/liste/teklif_liste_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_suzgecleri.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/liste/teklif_zincir_paneli.h"
#include "app/ekranlar/teklif/liste/tkl_metin_penceresi.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_goruntuleyici.h"
#include "app/ekranlar/teklif/pdf/tkl_pdf.h"
#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbazi.h"
#include "app/ekranlar/teklif/teklif_hata_metni.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/teklif_modul_basligi.h"
#include "app/ekranlar/teklif/tkl_cari_arama.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/ekranlar/teklif/tkl_tarih_alani.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QCursor>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The number column holds a whole "TKL-2026-2045" with its revision mark and lock; the status
// column the longest status pill ("Yönetici Onayı Bekliyor") with its menu's chevron beside it.
QList<DpxSutun> sutunlar() {
    // The order here is a contract with satirlariGoster, which appends eight cells to a row in
    // this same sequence. A column added, moved or dropped has to change in both places. The fixed
    // widths add up to 808, and the customer column takes what the table has beyond that.
    return {DpxSutun::sabit(QStringLiteral("No"), 164),
            DpxSutun::esnek(QStringLiteral("Müşteri / başlık")),
            DpxSutun::sabit(QStringLiteral("Durum"), 192),
            DpxSutun::sabit(QStringLiteral("Tarih"), 88),
            DpxSutun::sabit(QStringLiteral("Geçerlilik"), 88),
            DpxSutun::sabit(QStringLiteral("Toplam"), 128, true),
            DpxSutun::sabit(QStringLiteral("Fatura"), 104),
            DpxSutun::sabit(QString(), 44)};
}

DpxYaziStili kucukGri() {
    return {.boyut = 11.2, .renk = QColor::fromRgba(Tema::Palet::gri500)};
}

// Makes an icon part in a square ten units larger than the glyph: size 9 for the status chevron
// gives 19 by 19. It carries two painters, the plain icon and the icon in the primary colour on a
// grey rounded plate. Both capture their values by copy because they run at paint time, after this
// function has returned. An empty eylem makes an icon that only informs, such as the lock or the
// spinner.
DpxParca simgeParcasi(Ikon simge, QRgb renk, qreal boyut, std::function<void()> eylem, QString ipucu) {
    DpxParca::Ozel o{QSizeF(boyut + 10, boyut + 10),
                     [simge, renk, boyut](QPainter &p, const QRectF &a) {
                         ikonCiz(p, a, simge, boyut, QColor::fromRgba(renk));
                     },
                     std::move(eylem), std::move(ipucu),
                     [simge, boyut](QPainter &p, const QRectF &a) {
                         p.setPen(Qt::NoPen);
                         p.setBrush(QColor::fromRgba(Tema::Palet::gri100));
                         p.drawRoundedRect(a, 6, 6);
                         ikonCiz(p, a, simge, boyut, QColor::fromRgba(Tema::birincil));
                     }};
    return {o};
}

// Shows the menu at the pointer and gives back the chosen entry's data, or an empty string when
// the menu is dismissed, so an entry must carry a non-empty key to be noticed. exec runs a nested
// event loop: answers can arrive and rows can be replaced while the menu is open, which is why the
// callers test the row index again afterwards.
QString menuSecimi(QMenu *menu) {
    QAction *a = menu->exec(QCursor::pos());
    return a ? a->data().toString() : QString();
}

} // namespace

// The screen hands itself to the controller twice, as the one who answers its questions and as its
// QObject parent. Header, strip, filters and card are built first, then the signals are connected,
// and yenile comes last to fill everything from the starting query without waiting for a signal.
TeklifListeEkrani::TeklifListeEkrani(Kapsayici &oturum, TeklifSorgusu sorgu, QWidget *ust)
    : DpxListeEkrani(ust), oturum_(oturum),
      denetleyici_(new TeklifListeDenetleyici(oturum, sorgu, this, this)) {
    setObjectName(QStringLiteral("TeklifListeEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    basligiKur();
    seridiKur();
    suzgecleriKur();
    kart_ = new DpxListeKarti(sutunlar(), 950);
    kart_->setObjectName(QStringLiteral("teklif-liste-karti"));
    kartKoy(kart_);
    DpxTablo *tablo = kart_->tablo();
    tablo->setObjectName(QStringLiteral("teklif-tablo"));
    tablo->setFocusPolicy(Qt::StrongFocus);
    tablo->installEventFilter(this);
    // A widget may filter its own events, so one eventFilter serves both places where the focus
    // can rest: the screen, which takes it when shown, and the table, which takes it after a
    // click.
    installEventFilter(this);
    // The kit table reports a row's click itself (its cells' controls take their own), never
    // through the item view's clicked: a second one soon after opens the quote.
    connect(tablo, &DpxTablo::satirTiklandi, this, [this](int satir) {
        // tiklandi may open the quote, and that navigation can destroy this screen before the call
        // returns, so the guard is checked before any member is touched again. The flag stands
        // only around the call: a seciliDegisti sent during it knows that the pointer made the
        // choice and does not scroll. The table then takes the focus so that the arrow keys go on
        // from the clicked row.
        QPointer<TeklifListeEkrani> ben(this);
        fareIleSecim_ = true;
        denetleyici_->tiklandi(satir, QDateTime::currentMSecsSinceEpoch());
        if (!ben)
            return;
        fareIleSecim_ = false;
        if (kart_->tablo())
            kart_->tablo()->setFocus(Qt::MouseFocusReason);
    });
    tazelemeAyarla([d = denetleyici_] { d->tazele(); });
    auto *yeniKisayol = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    // Ctrl+N works only while the focus is on this screen or one of its children, so it does not
    // fire from another part of the window.
    yeniKisayol->setContext(Qt::WidgetWithChildrenShortcut);
    connect(yeniKisayol, &QShortcut::activated, this, [this] { denetleyici_->yeni(); });
    connect(denetleyici_, &SayfaliListeTemeli::degisti, this, &TeklifListeEkrani::yenile);
    connect(denetleyici_, &SayfaliListeTemeli::seciliDegisti, this, [this] {
        zeminleriGoster();
        // The keys' choice is brought to the middle of the page; the pointer's stays put, or the
        // row would move away from under it before its second click.
        if (!fareIleSecim_)
            seciliyiGoster();
    });
    // The filters cleared (the row's Temizle, or the list's own): the customer box empties too.
    connect(denetleyici_, &SayfaliListeTemeli::aramaMetni, this, [this](const QString &m) {
        if (cari_ && m.isEmpty())
            cari_->setMetin(QString());
    });
    connect(suzgec_, &ListeSuzgecSatiri::temizlendi, this, [this] { cari_->setMetin(QString()); });
    yenile();
}

TeklifListeEkrani::~TeklifListeEkrani() = default;

// Builds the header again only when the create right differs from the one it was last built with.
// yenile calls it each time because the rights can change with the page shown: if the session
// lacks the right and the page grants it, the next yenile replaces the header once and "Yeni
// Teklif" appears. Without the comparison the buttons would be replaced on every signal, even
// under the pointer.
void TeklifListeEkrani::basligiKur() {
    const bool olustur = denetleyici_->izinler().olustur;
    if (baslikOlusturur_ == olustur)
        return;
    baslikOlusturur_ = olustur;
    QList<QWidget *> eylemler;
    auto *studyo =
        new DpxDugme({.etiket = QStringLiteral("Stüdyo"),
                      .simge = Ikon{0xf53f},
                      .eylem = [] { siteyiAc(QStringLiteral("/teklif/sablonlar")); },
                      .ipucu = QStringLiteral("Sürükle-bırak tasarım stüdyosu tarayıcıda açılır")});
    studyo->setObjectName(QStringLiteral("teklif-studyo"));
    eylemler.append(studyo);
    if (olustur) {
        auto *yeni = new DpxDugme({.etiket = QStringLiteral("Yeni Teklif"),
                                   .simge = Ikon{0xf067},
                                   .birincil = true,
                                   .eylem = [this] { denetleyici_->yeni(); },
                                   .ipucu = QStringLiteral("Ctrl+N")});
        yeni->setObjectName(QStringLiteral("teklif-yeni"));
        eylemler.append(yeni);
    }
    baslikKoy(new TeklifModulBasligi(
        oturum_, QStringLiteral("Teklif ve sözleşmelerinizi hazırlayın, gönderin, takip edin."), eylemler));
}

// Builds the strip with the type switch, the trash label and the status chips. The chips start
// empty because their counts come with a page; suzgecleriGoster fills them, already in the first
// yenile.
void TeklifListeEkrani::seridiKur() {
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 6, {14, 10, 14, 4});
    auto *bir = new QHBoxLayout;
    tur_ = new DpxMiniSecim<QString>(
        denetleyici_->sorgu().tur,
        {{QStringLiteral("teklif"), QStringLiteral("Teklifler")},
         {QStringLiteral("sozlesme"), QStringLiteral("Sözleşmeler")}},
        [this](const QString &t) {
            // Choosing the type that is already shown does not reach turSec, so the query stays as
            // it is.
            if (t != denetleyici_->sorgu().tur)
                denetleyici_->turSec(t);
        },
        govde);
    tur_->setObjectName(QStringLiteral("teklif-tur"));
    bir->addWidget(tur_);
    bir->addStretch(1);
    copEtiketi_ = new TklEtiket(QStringLiteral("Çöp kutusu"), Tema::Palet::kirmizi50, Tema::Palet::kirmizi700,
                                {}, {}, govde);
    // Its room is kept while hidden, so the strip never moves when the trash shows.
    QSizePolicy sp = copEtiketi_->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    copEtiketi_->setSizePolicy(sp);
    bir->addWidget(copEtiketi_);
    dizi->addLayout(bir);
    durumlar_ = new DpxSekmeSeridi({.sekmeler = {},
                                    .secili = 0,
                                    .secildi =
                                        [this](int i) {
                                            // Chip 0 is "Tümü" and stands for an empty status
                                            // code, so the codes are shifted by one: chip 3
                                            // filters by kodlar[2]. An index outside the list also
                                            // means no status filter. suzgecleriGoster does the
                                            // reverse with i + 1, and the two have to stay in
                                            // step.
                                            const QList<QString> &kodlar = tklDurumKodlari();
                                            denetleyici_->durumSec(
                                                i <= 0 || i > kodlar.size() ? QString() : kodlar[i - 1]);
                                        },
                                    .altCizgi = false});
    durumlar_->setObjectName(QStringLiteral("teklif-durumlar"));
    dizi->addWidget(durumlar_);
    auto *kart = new DpxKart(govde);
    kart->setObjectName(QStringLiteral("teklif-serit"));
    ustuneEkle(kart);
}

// Builds the filter row. Each control reads the live query when it fires and passes filtrele a
// copy with only its own fields changed, so the filters add up: choosing a customer after a start
// date keeps the date. A query captured when the row was built would undo the filters set since
// then.
void TeklifListeEkrani::suzgecleriKur() {
    auto *govde = new QWidget;
    auto *dizi = new SarmaliDuzen(10, 10, false, govde);
    dizi->setContentsMargins(14, 12, 14, 12);
    TeklifListeDenetleyici *d = denetleyici_;
    suzgec_ = new ListeSuzgecleri<TeklifSorgusu, TeklifListe>(
        *d, govde,
        {.arama = {.ipucu = QStringLiteral("No, başlık ya da müşteri ara…"),
                   .genislik = 250,
                   .ad = QStringLiteral("teklif-arama"),
                   .onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor(Tema::Palet::gri400))},
         .temizleme = {.ad = QStringLiteral("teklif-temizle"), .yeriniKoru = true},
         .temiz = &TeklifListeDenetleyici::temizSorgu});
    dizi->addWidget(suzgec_->aramaAlani());
    cari_ = new TklCariArama(oturum_,
                             {.metin = d->sorgu().cariAd,
                              .ipucu = QStringLiteral("Cari süz…"),
                              .secildi =
                                  [this, d](const TeklifCariAdayi &c) {
                                      cari_->setMetin(c.ad);
                                      // Id and name enter the query together: the id does the
                                      // filtering, and the name is what the box shows when the
                                      // screen is built from such a query. Putting the name into
                                      // the box beforehand changes no filter, since degisti reacts
                                      // only to an emptied text.
                                      d->filtrele(d->sorgu().kopya({.cariId = c.cariId, .cariAd = c.ad}));
                                  },
                              .degisti =
                                  [d](const QString &m) {
                                      // Emptied: the customer filter goes; typing alone filters nothing.
                                      if (m.trimmed().isEmpty() && d->sorgu().cariId > 0)
                                          d->filtrele(d->sorgu().kopya({.cariId = 0, .cariAd = QString()}));
                                  }},
                             govde);
    cari_->setObjectName(QStringLiteral("teklif-cari"));
    cari_->setFixedWidth(220);
    dizi->addWidget(cari_);
    // The preparer choice sits in a holder of its own, which suzgecleriGoster hides while the page
    // names no preparers. It starts with the "all" entry (id 0) alone even when the query already
    // holds an id, because the names arrive with the first page.
    hazirlayanYeri_ = new QWidget(govde);
    auto *hy = dpxYatayDuzen(hazirlayanYeri_);
    hazirlayan_ = new DpxSecici<qint64>(
        d->sorgu().hazirlayanId, {{0, QStringLiteral("Tüm hazırlayanlar")}},
        [d](const qint64 &id) { d->filtrele(d->sorgu().kopya({.hazirlayanId = id})); }, hazirlayanYeri_);
    hazirlayan_->setObjectName(QStringLiteral("teklif-hazirlayan"));
    hazirlayan_->setFixedWidth(190);
    hy->addWidget(hazirlayan_);
    dizi->addWidget(hazirlayanYeri_);
    bas_ = new TklTarihAlani({.deger = d->sorgu().bas,
                              .ipucu = QStringLiteral("Başlangıç"),
                              .temizlenebilir = true,
                              .degisti =
                                  [d](const QString &g) {
                                      d->filtrele(d->sorgu().kopya({.bas = g}));
                                  }},
                             govde);
    bas_->setObjectName(QStringLiteral("teklif-bas"));
    bas_->setFixedWidth(150);
    dizi->addWidget(bas_);
    bit_ = new TklTarihAlani({.deger = d->sorgu().bit,
                              .ipucu = QStringLiteral("Bitiş"),
                              .temizlenebilir = true,
                              .degisti =
                                  [d](const QString &g) {
                                      d->filtrele(d->sorgu().kopya({.bit = g}));
                                  }},
                             govde);
    bit_->setObjectName(QStringLiteral("teklif-bit"));
    bit_->setFixedWidth(150);
    dizi->addWidget(bit_);
    cop_ = new DpxDugme({.etiket = QStringLiteral("Çöp kutusu"),
                         .simge = Ikon{0xf2ed},
                         .eylem =
                             [d] {
                                 // The button keeps no state of its own: it flips the flag of the
                                 // query as it is at the click, and suzgecleriGoster takes the
                                 // label from that same flag. With silinen false a click shows the
                                 // trash, and the label turns into "Çöpten çık".
                                 d->filtrele(d->sorgu().kopya({.silinen = !d->sorgu().silinen}));
                             }},
                        govde);
    cop_->setObjectName(QStringLiteral("teklif-cop"));
    dizi->addWidget(cop_);
    dizi->addWidget(suzgec_->temizleDugmesi());
    // Drawn as the kit's card by a style sheet: a DpxKart keeps its body's first height, which
    // would cut off the items that wrap onto a second line.
    govde->setObjectName(QStringLiteral("teklif-suzgecler"));
    govde->setAttribute(Qt::WA_StyledBackground);
    // The rule is tied to the object name so that the border and background do not spread to the
    // controls inside. The two colours fill %1 and %2 in one call and the corner radius fills %3.
    govde->setStyleSheet(
        QStringLiteral("#teklif-suzgecler { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200))
            .arg(DpxKart::kKose));
    ustuneEkle(govde);
}

void TeklifListeEkrani::suzgecleriGoster() {
    // Only what differs is set: each setter redraws its widget, and a page on its way changes
    // none of these.
    const TeklifSorgusu &s = denetleyici_->sorgu();
    // Empty until the first page has arrived. Until then the chips carry no counts and the
    // preparer choice stays hidden, while everything taken from the query is already shown.
    const std::optional<TeklifListe> &p = denetleyici_->sonSayfa();
    if (tur_->deger() != s.tur)
        tur_->setDeger(s.tur);
    copEtiketi_->setVisible(s.silinen);
    // The chips: "Tümü" with the page's whole count, then every status with its own.
    QList<DpxSekme> sekmeler;
    DpxSekme tumu;
    tumu.anahtar = QStringLiteral("tumu");
    tumu.etiket = QStringLiteral("Tümü");
    if (p)
        tumu.rozet = QString::number(p->sayacToplami());
    tumu.rozetRengi = QColor::fromRgba(Tema::birincil);
    sekmeler.append(tumu);
    int secili = 0;
    // The signature gathers the counts and badge colours the chips show, so that they are replaced
    // only when one of these changes. A total of 12, a first status with 3 and a second with 0
    // give "12|3:" with the colour's name, then "|0:" with none. The labels are not part of it, so
    // a label that could change at run time would have to be added.
    QString imza = tumu.rozet.value_or(QString());
    const QList<QString> &kodlar = tklDurumKodlari();
    for (int i = 0; i < kodlar.size(); ++i) {
        DpxSekme k;
        k.anahtar = kodlar[i];
        k.etiket = tklDurumEtiketi(kodlar[i]);
        // A page without any counts leaves the status chips without badges instead of showing
        // zeros. When there are counts, a status missing from them counts as 0 and its badge gets
        // no colour, so the statuses that have documents stand out.
        if (p && !p->sayac.isEmpty()) {
            const int n = p->sayac.value(kodlar[i], 0);
            k.rozet = QString::number(n);
            if (n > 0)
                k.rozetRengi = QColor::fromRgba(tklDurumRengi(kodlar[i]));
        }
        // A code that matches none of the known statuses leaves the choice on 0, which is "Tümü".
        if (s.durumKod == kodlar[i])
            secili = i + 1;
        imza += u'|' + k.rozet.value_or(QString()) + u':' + (k.rozetRengi ? k.rozetRengi->name() : QString());
        sekmeler.append(k);
    }
    if (imza != sekmeImzasi_ || durumlar_->sekmeler().size() != sekmeler.size()) {
        sekmeImzasi_ = imza;
        durumlar_->sekmeleriAyarla(sekmeler);
    }
    // Compared after the chips have been replaced, so the check sees the selection the strip
    // really has now, whatever the replacement did to it.
    if (durumlar_->secili() != secili)
        durumlar_->seciliAyarla(secili);

    QList<DpxSecenek<qint64>> hazirlayanlar{{0, QStringLiteral("Tüm hazırlayanlar")}};
    if (p)
        for (const auto &[id, ad] : p->hazirlayanlar)
            hazirlayanlar.append({id, ad});
    const QList<DpxSecenek<qint64>> &eski = hazirlayan_->ogeler();
    // The four-iterator form of std::equal also compares the lengths, so a longer or shorter list
    // counts as different. The result is kept in a bool because eski refers to the widget's own
    // list, which setOgeler is about to change, and the answer is needed once more below.
    const bool ayniHazirlayanlar =
        std::equal(eski.begin(), eski.end(), hazirlayanlar.begin(), hazirlayanlar.end(),
                   [](const auto &a, const auto &b) { return a.deger == b.deger && a.etiket == b.etiket; });
    if (!ayniHazirlayanlar)
        hazirlayan_->setOgeler(hazirlayanlar);
    // The value is set again after new options even if the id is the same, so that the choice is
    // matched with the new entries. This is how a preparer id present in the query from the start
    // gets its name once the first page brings it.
    if (!ayniHazirlayanlar || hazirlayan_->gosterilen() != s.hazirlayanId)
        hazirlayan_->setDeger(s.hazirlayanId);
    hazirlayanYeri_->setVisible(p && !p->hazirlayanlar.isEmpty());
    if (bas_->deger() != s.bas)
        bas_->degerAyarla(s.bas);
    if (bit_->deger() != s.bit)
        bit_->degerAyarla(s.bit);
    const QString copEtiketi = s.silinen ? QStringLiteral("Çöpten çık") : QStringLiteral("Çöp kutusu");
    if (cop_->etiket() != copEtiketi)
        cop_->setEtiket(copEtiketi);
}

// Brings the whole screen in line with the controller and runs on each degisti. The order matters:
// the card is set before the rows, because satirlariGoster asks the card whether it is showing a
// list at all.
void TeklifListeEkrani::yenile() {
    basligiKur();
    suzgecleriGoster();
    const TeklifListeDenetleyici &d = *denetleyici_;
    const TeklifSorgusu &s = d.sorgu();
    // The refreshing mark is only for a read that runs over a page already shown; the first read
    // has no page, so the mark stays off.
    yenileniyorAyarla(d.yukleniyor() && d.sonSayfa().has_value());
    DpxBos::Ayar bos;
    bos.simge = Ikon{0xf07c};
    // The first matching case gives the text for an empty list: trash before filters, filters
    // before type. An empty trash with a search text in the field therefore still says "Çöp kutusu
    // boş.", and the hint about Ctrl+N appears only for quotes with no filter set.
    if (s.silinen) {
        bos.simge = Ikon{0xf2ed};
        bos.metin = QStringLiteral("Çöp kutusu boş.");
    } else if (!s.q.isEmpty() || !s.durumKod.isEmpty() || s.ekFiltreSayisi() > 0) {
        bos.metin = QStringLiteral("Süzgece uyan belge yok.");
    } else if (s.tur == u"sozlesme") {
        bos.metin = QStringLiteral("Henüz sözleşme yok.");
    } else {
        bos.metin = QStringLiteral("Henüz teklif yok. Ctrl+N ile ilkini hazırlayın.");
    }
    DpxListeKarti::Gorunum g =
        listeGorunumu(*denetleyici_, {.hataMetni = [](std::exception_ptr h) { return tklHataMetni(h); },
                                      .bos = bos,
                                      .bosAdi = QStringLiteral("teklif-bos")});
    if (!d.izinler().goruntule) {
        // Starting from an empty view drops whatever listeGorunumu prepared, rows state and
        // refresh error included. Since the state is then not liste, the pager below is skipped
        // and satirlariGoster builds no rows.
        g = {};
        g.hal = DpxListeKarti::Hal::yetkiYok;
        g.metin = QStringLiteral("Teklifleri görüntüleme yetkiniz yok.");
    }
    if (g.hal == DpxListeKarti::Hal::liste) {
        // The pager always shows the count and the page size; its arrows only with more pages.
        const DpxSayfaHesabi hesap = d.hesap();
        QPointer<TeklifListeDenetleyici> dp = denetleyici_;
        DpxSayfalama::Ayar a = DpxSayfalama::Ayar::hesaptan(hesap, [dp](int n) {
            if (dp)
                dp->sayfayaGit(n);
        });
        a.yalinOklar = true;
        // The range is added only when there is something to count. With 120 documents and the
        // page from 51 to 100 the text is "Toplam 120 belge · 51–100 arası"; with none it is just
        // "Toplam 0 belge".
        a.sayim =
            QStringLiteral("Toplam %1 belge").arg(hesap.toplam) +
            (hesap.toplam >= 1 ? QStringLiteral(" · %1–%2 arası").arg(hesap.bas).arg(hesap.bit) : QString());
        g.sayfalama = a;
        suzgec_->sayfalamaBagla(g);
    }
    // The card's widgets are made again only when what they show differs: while the next page is
    // on its way the card keeps the page shown untouched (its handlers read the live query).
    KartDurumu kd{.hal = int(g.hal),
                  .metin = g.metin,
                  .yenilemeHatasi = g.yenilemeHatasi,
                  .bos = g.hal == DpxListeKarti::Hal::bos ? g.bos.metin : QString()};
    // Each pager value that the card shows is copied into the compared state. A value shown but
    // not copied here would stay old on the card, because a change in it alone would not count as
    // a difference.
    if (g.sayfalama) {
        kd.sayfa = g.sayfalama->sayfa;
        kd.sayfaSayisi = g.sayfalama->sayfaSayisi;
        kd.toplam = g.sayfalama->toplam;
        kd.bas = g.sayfalama->bas;
        kd.bit = g.sayfalama->bit;
        kd.boyut = g.sayfalama->boyut;
        kd.sayim = g.sayfalama->sayim;
    }
    if (kd != kartDurumu_) {
        kartDurumu_ = kd;
        // g is moved from here on, so later steps ask kart_ for its state instead of reading g.
        kart_->ayarla(std::move(g));
    }
    satirlariGoster();
    zinciriGoster();
    yerlesimiTamamla();
}

// Turns the controller's rows into table cells. What the cells depend on is first collected in a
// snapshot: the rows, the rights, the ids being written and today's date. If it equals the last
// one, only the selection tint is checked. The date belongs to it because of the red validity
// column: a quote valid until the 10th turns red with the first refresh on the 11th, although its
// data has not changed.
void TeklifListeEkrani::satirlariGoster() {
    if (kart_->hal() != DpxListeKarti::Hal::liste) {
        // Forgetting the snapshot makes the rows be built anew when the card returns to the list,
        // even if the data is the same as before.
        satirDurumu_.reset();
        return;
    }
    const TeklifListeDenetleyici &d = *denetleyici_;
    SatirDurumu durum{.satirlar = d.satirlar(),
                      .izinler = d.izinler(),
                      .mesgul = d.mesgulSatirlar(),
                      .gun = QDate::currentDate()};
    if (satirDurumu_ && satirDurumu_->ayni(durum)) {
        zeminleriGoster();
        return;
    }
    const TeklifIzinleri &iz = durum.izinler;
    const QDate &bugun = durum.gun;
    QList<DpxSatir> satirlar;
    QList<double> opaklik;
    QPointer<TeklifListeEkrani> ben(this);
    const QList<TeklifSatiri> &liste = durum.satirlar;
    satirlar.reserve(liste.size());
    opaklik.reserve(liste.size());
    for (int i = 0; i < liste.size(); ++i) {
        const TeklifSatiri &s = liste[i];
        DpxSatir satir;
        // No, revision, lock; the document type under it.
        DpxHucreSatiri no{DpxParca::ad(
            s.gorunenNo(),
            [ben, i] {
                // The handler keeps the index, not the row, and looks the row up at the click, so
                // ac gets the controller's present data. The bounds check covers a list that has
                // become shorter since the cells were made.
                if (ben && i < ben->denetleyici_->satirlar().size())
                    ben->denetleyici_->ac(ben->denetleyici_->satirlar()[i]);
            },
            600)};
        if (s.revizyon > 0) {
            DpxParca r = DpxParca::metin(
                QStringLiteral("R%1").arg(s.revizyon),
                {.boyut = 10.5, .agirlik = QFont::Bold, .renk = QColor::fromRgba(Tema::Palet::mor600)});
            // The tooltip is set on the part after it is made. std::get throws if the part does
            // not hold a Metin, so this relies on DpxParca::metin making that kind; the send date
            // and the totals below do the same.
            std::get<DpxParca::Metin>(r.icerik).ipucu = QStringLiteral("Revizyon %1").arg(s.revizyon);
            no.append(r);
        }
        if (s.kilit)
            no.append(
                simgeParcasi(Ikon{0xf023}, Tema::Palet::amber800, 10, {},
                             QStringLiteral("Gönderildiği için kilitli; değişiklik için yeni revizyon")));
        satir.append(
            DpxHucre::satirlar({no, {DpxParca::metin(tklBelgeTuruEtiketi(s.belgeTuru), kucukGri())}}));
        // Customer and title.
        QStringList alt;
        // Only the parts that exist are joined: title and preparer give "title · preparer", one
        // alone stands without the separator, and with neither the second line is empty.
        if (!s.baslik.isEmpty())
            alt << s.baslik;
        if (!s.hazirlayan.isEmpty())
            alt << s.hazirlayan;
        satir.append(DpxHucre::satirlar({{DpxParca::metin(s.unvan.isEmpty() ? QStringLiteral("—") : s.unvan,
                                                          {.agirlik = QFont::DemiBold})},
                                         {DpxParca::metin(alt.join(QStringLiteral(" · ")), kucukGri())}}));
        // Status: a menu where the row may move on.
        DpxHucreSatiri durum{DpxParca::pill({.metin = s.durum,
                                             .arka = QColor::fromRgba(Tema::saydam(s.renk, 0x1A)),
                                             .yazi = QColor::fromRgba(s.renk)})};
        // Inside the loop durum is the status cell and hides the snapshot of the same name. The
        // chevron appears only where durumDegisebilir finds a status to offer, so a row that
        // cannot move on shows a plain badge.
        if (TeklifListeDenetleyici::durumDegisebilir(s, iz))
            durum.append(simgeParcasi(
                Ikon{0xf078}, Tema::Palet::gri500, 9,
                [ben, i] {
                    if (!ben)
                        return;
                    QMenu *m = ben->durumMenusu(i);
                    const QString kod = menuSecimi(m);
                    m->deleteLater();
                    if (!ben || kod.isEmpty() || i >= ben->denetleyici_->satirlar().size())
                        return;
                    // The row is copied because the loop walks its sonraki list while durum starts
                    // a write that may change the controller's rows. The chosen code is looked up
                    // in the row as it is now, so a status it no longer offers starts nothing.
                    const TeklifSatiri satir = ben->denetleyici_->satirlar()[i];
                    for (const TeklifDurumSecenegi &o : satir.sonraki)
                        if (o.kod == kod)
                            ben->denetleyici_->durum(satir, o);
                },
                QStringLiteral("Durumu değiştir")));
        satir.append(DpxHucre::satirlar({durum}));
        // Dates.
        QList<DpxHucreSatiri> tarih{{DpxParca::metin(tklTarih(s.tarih))}};
        if (!s.gonderimTarih.isEmpty()) {
            DpxParca g = DpxParca::metin(tklTarih(s.gonderimTarih), kucukGri());
            std::get<DpxParca::Metin>(g.icerik).ipucu =
                QStringLiteral("Gönderim: ") + tklTarihSaat(s.gonderimTarih);
            tarih.append({DpxParca::simge(Ikon{0xf1d8}, QColor::fromRgba(Tema::Palet::gri400), 9), g});
        }
        satir.append(DpxHucre::satirlar(tarih));
        const bool gecti = TeklifListeDenetleyici::suresiGecti(s, bugun);
        satir.append(DpxHucre::metin(tklTarih(s.gecerlilikBitis),
                                     gecti ? DpxYaziStili{.renk = QColor::fromRgba(Tema::Palet::kirmizi600)}
                                           : DpxYaziStili{}));
        // Totals, one line per currency.
        QList<DpxHucreSatiri> toplam;
        for (const TeklifToplam &t : s.toplamlar) {
            DpxParca p = DpxParca::metin(tklToplamMetni(t), {.agirlik = QFont::Bold});
            const QString simge = paraSimgesi(t.para);
            // All three values go in with one arg call because the currency sign %2 stands twice,
            // after the net amount and after the VAT.
            std::get<DpxParca::Metin>(p.icerik).ipucu =
                QStringLiteral("Net %1 %2 · KDV %3 %2").arg(prSayi(t.net), simge, prSayi(t.kdv));
            toplam.append({p});
        }
        if (toplam.isEmpty())
            toplam.append({DpxParca::metin(QStringLiteral("—"), kucukGri())});
        satir.append(DpxHucre::satirlar(toplam));
        // Invoice.
        if (s.fatura.faturalandi()) {
            DpxParca b{
                DpxParca::Baglanti{QStringLiteral("Faturalandı"),
                                   [ben, s] {
                                       // The invoice links keep a copy of the row, unlike the
                                       // handlers that look it up by index, so they act on the row
                                       // that was drawn. The returned task is not awaited: a QCoro
                                       // task starts at once and carries on after the handler has
                                       // returned.
                                       if (ben)
                                           ben->denetleyici_->eylem(s, QStringLiteral("fatura_ac"));
                                   },
                                   {.agirlik = QFont::Bold, .renk = QColor::fromRgba(Tema::Palet::yesil600)},
                                   s.fatura.no}};
            satir.append(DpxHucre::satirlar(
                {{DpxParca::simge(Ikon{0xf058}, QColor::fromRgba(Tema::Palet::yesil600)), b}}));
        } else if (s.fatura.olusturulabilir && s.durumKod == u"kazanildi") {
            // An existing invoice is handled first, so this link appears only for a quote without
            // one that may be invoiced and whose status is won.
            DpxParca b{DpxParca::Baglanti{QStringLiteral("Fatura Oluştur"),
                                          [ben, s] {
                                              if (ben)
                                                  ben->denetleyici_->eylem(s, QStringLiteral("fatura"));
                                          },
                                          {.agirlik = QFont::Bold, .renk = QColor::fromRgba(Tema::birincil)},
                                          {}}};
            satir.append(
                DpxHucre::satirlar({{DpxParca::simge(Ikon{0xf570}, QColor::fromRgba(Tema::birincil)), b}}));
        } else {
            // The empty cell has to be appended all the same, or the action cell would slide into
            // the invoice column.
            satir.append(DpxHucre());
        }
        // Actions, or the row's own write on its way.
        if (d.satirMesgul(s.id))
            satir.append(DpxHucre::parca(
                simgeParcasi(Ikon{0xf110}, Tema::birincil, 13, {}, QStringLiteral("İşleniyor…"))));
        else if (!TeklifListeDenetleyici::menuVar(s, iz))
            satir.append(DpxHucre()); // a trashed row without the delete right offers nothing
        else
            satir.append(DpxHucre::parca(simgeParcasi(
                Ikon{0xf142}, Tema::Palet::gri500, 13,
                [ben, i] {
                    // A row whose write runs shows the spinner in this cell instead, so its action
                    // menu cannot be opened again meanwhile. The set of busy ids is part of the
                    // snapshot, which is how the menu comes back once the write ends.
                    if (!ben)
                        return;
                    QMenu *m = ben->eylemMenusu(i);
                    const QString anahtar = menuSecimi(m);
                    m->deleteLater();
                    if (ben && !anahtar.isEmpty() && i < ben->denetleyici_->satirlar().size())
                        ben->denetleyici_->eylem(ben->denetleyici_->satirlar()[i], anahtar);
                },
                QStringLiteral("Eylemler"))));
        satirlar.append(std::move(satir));
        // One entry per row in the same order as satirlar; the table takes the two lists together.
        // Trashed rows are drawn faded.
        opaklik.append(s.silindi ? 0.6 : 1.0);
    }
    // iz, bugun and liste are references into durum, so the snapshot may be moved only after the
    // loop that reads them.
    satirDurumu_ = std::move(durum);
    kart_->tablo()->satirlariAyarla(std::move(satirlar), std::nullopt, std::move(opaklik));
    // The new rows come without a tint. Forgetting the painted index forces the next call to
    // paint, even when the selection is the same number as before.
    boyananSecili_.reset();
    zeminleriGoster();
}

void TeklifListeEkrani::zeminleriGoster() {
    if (kart_->hal() != DpxListeKarti::Hal::liste)
        return;
    // The selected row's tint, the others none; the same selection paints nothing again.
    const int secili = denetleyici_->seciliIndeks();
    if (boyananSecili_ == secili)
        return;
    boyananSecili_ = secili;
    // The colours start out invalid, which stands for no tint. With three rows and index 1
    // selected only the middle one gets the light blue; with -1 none does, and the call still
    // wipes the earlier tint.
    QList<QColor> zeminler(denetleyici_->satirlar().size());
    if (secili >= 0 && secili < zeminler.size())
        zeminler[secili] = QColor::fromRgba(Tema::Palet::mavi50);
    kart_->tablo()->satirZeminleriAyarla(std::move(zeminler));
}

// Always returns a menu, an empty one for an index outside the rows, so the caller need not test
// for null. The menu is a child of the screen, and the caller disposes of it after use; otherwise
// one more would pile up with each click. The entries are worked out from the row and rights at
// the moment of opening, not from when the row was drawn.
QMenu *TeklifListeEkrani::eylemMenusu(int satir) {
    auto *m = new QMenu(this);
    m->setObjectName(QStringLiteral("teklif-eylemler"));
    if (satir < 0 || satir >= denetleyici_->satirlar().size())
        return m;
    for (const TklEylemOgesi &o :
         TeklifListeDenetleyici::menu(denetleyici_->satirlar()[satir], denetleyici_->izinler())) {
        if (o.ayracOnce)
            m->addSeparator();
        tklMenuOgesi(m, o.anahtar, o.simge, o.etiket, o.acik, o.tehlike);
    }
    return m;
}

// Follows the same contract as eylemMenusu. Each entry carries the status code as its data;
// menuSecimi returns it and the row's handler looks it up among the row's next statuses.
QMenu *TeklifListeEkrani::durumMenusu(int satir) {
    auto *m = new QMenu(this);
    m->setObjectName(QStringLiteral("teklif-durum-menusu"));
    if (satir < 0 || satir >= denetleyici_->satirlar().size())
        return m;
    tklMenuBasligi(m);
    for (const TeklifDurumSecenegi &o :
         TeklifListeDenetleyici::durumSecenekleri(denetleyici_->satirlar()[satir], denetleyici_->izinler())) {
        // A dot in the status's colour before its label.
        dpxMenuOgesiEkle(m, {.etiket = o.etiket,
                             .simge = Ikon{0xf111},
                             .renk = QColor::fromRgba(Tema::Palet::gri700),
                             .veri = o.kod,
                             .simgeRengi = QColor::fromRgba(tklDurumRengi(o.kod)),
                             .yukseklik = 34});
    }
    return m;
}

// Shows, swaps or removes the revision panel beside the list according to the controller's chain
// row. Since yenile calls it each time, a panel already showing the same id is left alone and is
// not built again on every refresh.
void TeklifListeEkrani::zinciriGoster() {
    const std::optional<TeklifSatiri> &z = denetleyici_->zincir();
    if (!z) {
        if (zincir_) {
            zincir_->hide();
            // The request to close can come from the panel's own handler, so the panel must not be
            // deleted while its code is still running. It is hidden at once and deleted when
            // control returns to the event loop.
            zincir_->deleteLater();
            kok()->setContentsMargins(kokKenari_);
        }
        zincirId_ = 0;
        return;
    }
    if (zincir_ && zincirId_ == z->id)
        return;
    if (zincir_) {
        zincir_->hide();
        zincir_->deleteLater();
    }
    zincirId_ = z->id;
    QPointer<TeklifListeDenetleyici> dp = denetleyici_;
    // Kept as a plain value for the link handler, because z refers into the controller's chain,
    // which may be closed or replaced by the time a link is clicked. Contracts open on the web
    // panel, quotes in the program's own editor.
    const bool sozlesme = z->sozlesme();
    zincir_ = new TeklifZincirPaneli(
        oturum_, *z,
        [dp] {
            if (dp)
                dp->zinciriKapat();
        },
        [this, sozlesme](qint64 id) {
            if (sozlesme)
                web(QStringLiteral("/teklif/sozlesme?id=%1").arg(id));
            else
                git(QStringLiteral("/teklif/duzenle?id=%1").arg(id));
        },
        this);
    kok()->addWidget(zincir_);
    if (kokKenari_.isNull())
        kokKenari_ = kok()->contentsMargins();
    kok()->setContentsMargins(kokKenari_.left(), kokKenari_.top() + 18, kokKenari_.right() + 18,
                              kokKenari_.bottom() + 18);
    zincirGenisligi();
    zincir_->show();
}

// The panel takes 32 percent of the screen's width, held between 280 and 360: a width of 800 gives
// 256 and so 280, 1000 gives 320, and 1200 gives 384 and so 360. It is worked out again on each
// resize and does nothing while no panel is open.
void TeklifListeEkrani::zincirGenisligi() {
    if (zincir_)
        zincir_->setFixedWidth(std::clamp(int(width() * 0.32), 280, 360));
}

void TeklifListeEkrani::seciliyiGoster() {
    const int i = denetleyici_->seciliIndeks();
    DpxTablo *tablo = kart_->gosterilenTablo();
    if (i < 0 || !tablo)
        return;
    QPointer<TeklifListeEkrani> ben(this);
    // The scroll waits for the next turn of the event loop, so that rows set just now have been
    // laid out before their position is read. By then the screen may be gone or the table shorter,
    // hence the second check of the guard, the table and the index.
    QTimer::singleShot(0, this, [ben, i] {
        if (!ben)
            return;
        DpxTablo *t = ben->kart_->gosterilenTablo();
        if (!t || i >= t->model()->rowCount())
            return;
        const QRect alan = t->visualRect(t->model()->index(i, 0));
        const QPoint orta = t->viewport()->mapTo(ben->sayfa(), alan.center());
        // The outer page scrolls, so the row's centre is first mapped from the table's viewport to
        // the page. Asking for a margin of half the visible height on both sides leaves one
        // fitting position, the middle: with 600 visible, 300 must stay above and below. Near the
        // ends of the page the scroll range sets the limit.
        ben->kaydirma()->ensureVisible(orta.x(), orta.y(), 0, ben->kaydirma()->viewport()->height() / 2);
    });
}

void TeklifListeEkrani::showEvent(QShowEvent *olay) {
    DpxListeEkrani::showEvent(olay);
    // The focus goes to the screen itself so that the row keys work at once, without a click on
    // the table.
    setFocus();
}

void TeklifListeEkrani::resizeEvent(QResizeEvent *olay) {
    DpxListeEkrani::resizeEvent(olay);
    zincirGenisligi();
}

// A key the controller takes ends here, so the table does not also react to it with its own
// movement. Keys it refuses go on to the base class and then to the widget as usual.
bool TeklifListeEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    // The row keys only while the list itself (the screen or its table) has the focus: typing in
    // the search field never moves the selection.
    if (olay->type() == QEvent::KeyPress && (nesne == this || nesne == kart_->tablo())) {
        auto *t = static_cast<QKeyEvent *>(olay);
        if (denetleyici_->satirTusu(t->key(), t->modifiers()))
            return true;
    }
    return DpxListeEkrani::eventFilter(nesne, olay);
}

// The coroutine overrides take their strings by value: the coroutine's frame keeps them while the
// dialog is open, whereas references to the caller's strings could be gone after the first
// suspension.
QCoro::Task<bool> TeklifListeEkrani::onay(QString baslik, QString onayEtiketi, DpxOnayAyari ayar) {
    co_return co_await dpxOnay(this, std::move(baslik), std::move(onayEtiketi), std::move(ayar));
}

QCoro::Task<std::optional<QString>> TeklifListeEkrani::durumNotu(QString eski, QString yeni) {
    co_return co_await tklDurumNotuSor(this, std::move(eski), std::move(yeni));
}

QCoro::Task<std::optional<QString>> TeklifListeEkrani::icNot(QString mevcut, QString baslik) {
    co_return co_await tklNotPenceresi(this, std::move(mevcut), std::move(baslik));
}

QCoro::Task<> TeklifListeEkrani::hata(QString baslik, QString metin) {
    co_await dpxHata(this, std::move(baslik), std::move(metin));
}

void TeklifListeEkrani::bildirim(QString mesaj, QString alt) {
    dpxBildirim(this, mesaj, {.alt = alt});
}

void TeklifListeEkrani::git(QString rota) {
    ekranaGit(oturum_, rota);
}

void TeklifListeEkrani::web(QString yol) {
    siteyiAc(yol);
}

void TeklifListeEkrani::baglanti(QString yol) {
    tklBaglantiAc(oturum_, yol);
}

void TeklifListeEkrani::pdf(const TeklifSatiri &satir) {
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum_);
    const qint64 id = satir.id;
    // The load runs later, from the PDF window, when the row passed by reference may no longer
    // exist, so only its id is kept. The client is held as a plain pointer and has to outlive that
    // window.
    std::function<QCoro::Task<QByteArray>()> yukle = [istemci, id] {
        return istemci->pdf(id);
    };
    tklPdfPenceresi(this, oturum_, tklPdfAdi(satir.no, satir.revizyon),
                    satir.gorunenNo() + QStringLiteral(" — PDF"), std::move(yukle));
}

void TeklifListeEkrani::yeni() {
    tklSihirbazAc(this, oturum_);
}

} // namespace tarvix
