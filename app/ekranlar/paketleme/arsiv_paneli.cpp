/*
 * Builds the archive's widgets once and then redraws them from the controller, which holds the
 * query, the page and the open record. Filters, clicks and page changes only call the controller;
 * its degisti signal runs ciz, which sets the filter bar, picks what the list area shows and ends
 * in detayiKur. The table is filled anew on a redraw, but a visible detail is rebuilt only when
 * its signature has changed. The player is carried from one rebuilt detail to the next as long as
 * it belongs to the same part.
 */
#include "app/ekranlar/paketleme/arsiv_paneli.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/paketleme/arsiv_denetleyici.h"
#include "app/ekranlar/paketleme/istasyon_mantigi.h"
#include "app/ekranlar/paketleme/paket_video_oynatici.h"
#include "app/ekranlar/paketleme/video_oynatici_denetleyici.h"
#include "app/ekranlar/paketleme/video_oynatma.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tarih_araligi.h"
#include "app/kit/dpx_yazi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Less the content's 16 px margins this leaves 408 px for the player.
constexpr int kDetayGenislik = 440;

QLabel *yazi(const QString &metin, int piksel, QRgb renk, QWidget *ust,
             QFont::Weight agirlik = QFont::Normal) {
    return dpxPikselEtiketi(metin, piksel, agirlik, renk, ust);
}

QString ya(const QString &m) {
    return m.isEmpty() ? QStringLiteral("—") : m;
}

// The count sent with the record wins; the list's length is used only when there is none, so a row
// can show a number without carrying its parts.
qint64 videoSayisi(const PaketlemeKaydi &k) {
    return k.video_sayisi ? *k.video_sayisi : k.videolar.size();
}

} // namespace

// The reason is only a tooltip, for the table's narrow cell; the detail passes none and writes the
// reason beside the pill.
DpxPill *pkDurumPill(const QString &durum, const QString &neden, QWidget *ust) {
    const DurumGorunumu g = durumGorunumu(durum);
    auto *p = new DpxPill(g.etiket, QColor(g.zemin), QColor(g.yazi), {}, ust);
    if (!neden.isEmpty())
        p->setToolTip(neden);
    return p;
}

// The order is widgets, signals, ciz for the first waiting state, then yenile for the first load.
// ciz writes to the filter, list and detail widgets, so one that it uses has to be created before
// that call. The controller is a child of the panel and goes with it.
ArsivPaneli::ArsivPaneli(PaketlemeIstemci &istemci, PaketlemeYetki yetki, QWidget *ust)
    : QWidget(ust), denetleyici_(new ArsivDenetleyici(istemci, this)), yetki_(yetki), istemci_(istemci) {
    setObjectName(QStringLiteral("pkArsivPaneli"));
    auto *dis = dpxDikeyDuzen(this, 10);

    // The filter bar.
    auto *filtre = new QHBoxLayout;
    filtre->setSpacing(8);
    ara_ = new QLineEdit(this);
    ara_->setObjectName(QStringLiteral("pkArsivAra"));
    ara_->setPlaceholderText(QStringLiteral("Sipariş no / barkod / alıcı"));
    // The search and the status give way first when the row is narrow (1100 px with the side
    // menu and "Temizle" shown): at fixed widths the date buttons lay over the search field.
    ara_->setMinimumWidth(170);
    ara_->setMaximumWidth(260);
    ara_->setClearButtonEnabled(true);
    // textEdited is not sent when code calls clear() or setText(), so emptying the field through
    // "Temizle" does not start a search of its own.
    connect(ara_, &QLineEdit::textEdited, denetleyici_, &ArsivDenetleyici::aramaDegisti);
    filtre->addWidget(ara_);
    // Either end opens the one range dialog: the two days are chosen together.
    for (DpxDugme **dugme : {&tarih1_, &tarih2_}) {
        *dugme = new DpxDugme({.simge = Ikon{0xF073}, .eylem = [this] {
                                   tarihSor();
                               }});
        (*dugme)->setParent(this);
        filtre->addWidget(*dugme);
    }
    tarih1_->setObjectName(QStringLiteral("pkArsivTarih1"));
    tarih2_->setObjectName(QStringLiteral("pkArsivTarih2"));
    filtre->addWidget(yazi(QStringLiteral("Durum"), 12, gri500, this, QFont::DemiBold));
    durum_ = new QComboBox(this);
    durum_->setObjectName(QStringLiteral("pkArsivDurum"));
    durum_->setMinimumWidth(130);
    durum_->setMaximumWidth(170);
    // The label shown and the value sent differ. The empty value of "Tümü" matches a query without
    // a status and has to stay first, as ciz falls back to index 0.
    for (const auto &[etiket, deger] : {std::pair{QStringLiteral("Tümü"), QString()},
                                        std::pair{QStringLiteral("Paketlendi"), QStringLiteral("tamamlandi")},
                                        std::pair{QStringLiteral("Sorunlu"), QStringLiteral("sorunlu")},
                                        std::pair{QStringLiteral("Devam"), QStringLiteral("devam")},
                                        std::pair{QStringLiteral("Rafa kondu"), QStringLiteral("iptal")}})
        durum_->addItem(etiket, deger);
    // activated fires for the user's choice only, so the index that ciz sets does not start
    // another load. The query goes back to page 1, as the old page may not exist in the new
    // result.
    connect(durum_, &QComboBox::activated, this, [this](int i) {
        denetleyici_->sorguyla(denetleyici_->sorgu().copyWith(1, {.durum = durum_->itemData(i).toString()}));
    });
    filtre->addWidget(durum_);
    videolu_ = new QCheckBox(QStringLiteral("Yalnız videolu"), this);
    // clicked, unlike toggled, is not sent by setChecked, which ciz calls on every redraw.
    connect(videolu_, &QCheckBox::clicked, this, [this](bool acik) {
        denetleyici_->sorguyla(denetleyici_->sorgu().copyWith(1, {.videolu = acik}));
    });
    filtre->addWidget(videolu_);
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle"), .eylem = [this] {
                                 // The field is emptied by hand because ciz does not write to it;
                                 // the date, status and video widgets are set back by ciz from the
                                 // default query.
                                 ara_->clear();
                                 denetleyici_->sorguyla(PkKayitSorgusu());
                             }});
    temizle_->setParent(this);
    filtre->addWidget(temizle_);
    auto *yenileDugmesi = new DpxDugme(
        {.simge = Ikon{0xF2F1}, .eylem = [this] { yenile(); }, .ipucu = QStringLiteral("Yenile")});
    yenileDugmesi->setParent(this);
    filtre->addWidget(yenileDugmesi);
    filtre->addStretch();
    dis->addLayout(filtre);
    not_ = yazi(QStringLiteral("Tarih ya da arama yoksa bugünün kayıtları listelenir."), 12, gri500, this);
    dis->addWidget(not_);

    // The list and the detail beside it.
    auto *govde = new QHBoxLayout;
    govde->setSpacing(14);
    liste_ = new QStackedWidget(this);
    yukleniyor_ = new QWidget(liste_);
    auto *yd = new QVBoxLayout(yukleniyor_);
    yd->addStretch();
    yd->addWidget(new DpxDonenSimge(24, mavi600, yukleniyor_), 0, Qt::AlignHCenter);
    yd->addStretch();
    liste_->addWidget(yukleniyor_);
    bos_ = new QWidget(liste_);
    auto *bd = new QVBoxLayout(bos_);
    bosMetni_ = yazi(QString(), 14, gri500, bos_);
    bosMetni_->setObjectName(QStringLiteral("pkArsivBos"));
    bosMetni_->setAlignment(Qt::AlignCenter);
    bosMetni_->setWordWrap(true);
    bd->addStretch();
    bd->addWidget(bosMetni_);
    bd->addStretch();
    liste_->addWidget(bos_);

    tabloSayfasi_ = new QWidget(liste_);
    auto *td = dpxDikeyDuzen(tabloSayfasi_);
    tablo_ = new QTableWidget(0, 9, tabloSayfasi_);
    tablo_->setObjectName(QStringLiteral("pkArsivTablosu"));
    QStringList basliklar;
    for (const char *b :
         {"Saat", "Pazaryeri", "Sipariş", "Alıcı", "Paketleyen", "Süre", "Durum", "İşleme al", "Video"})
        basliklar << QString::fromUtf8(b).toUpper();
    tablo_->setHorizontalHeaderLabels(basliklar);
    tablo_->verticalHeader()->hide();
    tablo_->setSelectionMode(QAbstractItemView::NoSelection);
    tablo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo_->setFocusPolicy(Qt::NoFocus);
    tablo_->setShowGrid(false);
    tablo_->setWordWrap(true);
    QHeaderView *h = tablo_->horizontalHeader();
    // No column narrower than the widest caption ("PAKETLEYEN", "İŞLEME AL"): with a record's
    // detail open beside it the stretching columns were cut to 61 px; the table scrolls instead.
    const QFontMetrics olcu(h->font());
    int enGenisBaslik = 0;
    for (const QString &b : basliklar)
        enGenisBaslik = std::max(enGenisBaslik, olcu.horizontalAdvance(b));
    // The widest caption plus the header's margin on both sides and 4 px to spare: 80 px of text
    // with a margin of 4 gives 92.
    h->setMinimumSectionSize(enGenisBaslik +
                             2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 4);
    // A positive number is a fixed width in pixels; a negative one makes the column stretch, and
    // the stretching columns share what is left. The order is that of the captions above, and
    // tabloyuDoldur fills its cells by the same positions, so all three change together.
    const int sabit[] = {92, 104, -3, -3, -2, 74, 116, -3, 58};
    for (int c = 0; c < 9; ++c) {
        h->setSectionResizeMode(c, sabit[c] > 0 ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (sabit[c] > 0)
            tablo_->setColumnWidth(c, sabit[c]);
    }
    connect(tablo_, &QTableWidget::cellClicked, this, [this](int satir, int) {
        const std::optional<PkKayitSayfasi> &s = denetleyici_->sayfa();
        // The page may be gone or shorter than the table the click fell on, so the row is checked
        // against it first.
        if (s && satir >= 0 && satir < s->kayitlar.size())
            denetleyici_->kaydiAc(s->kayitlar[satir]);
    });
    td->addWidget(tablo_, 1);
    sayfalama_ = new QWidget(tabloSayfasi_);
    auto *sd = dpxYatayDuzen(sayfalama_, -1, {0, 4, 0, 0});
    aralik_ = yazi(QString(), 12, gri600, sayfalama_);
    aralik_->setObjectName(QStringLiteral("pkArsivAralik"));
    sd->addWidget(aralik_);
    sd->addStretch();
    DpxSayfalama::Ayar sa;
    sa.etiketli = true;
    sa.kenar = QMargins(0, 0, 0, 0);
    sayfalayici_ = new DpxSayfalama(sa, sayfalama_);
    sd->addWidget(sayfalayici_);
    td->addWidget(sayfalama_);
    liste_->addWidget(tabloSayfasi_);
    govde->addWidget(liste_, 1);

    detay_ = new QScrollArea(this);
    detay_->setObjectName(QStringLiteral("pkArsivDetay"));
    detay_->setFixedWidth(kDetayGenislik);
    static_cast<QScrollArea *>(detay_)->setWidgetResizable(true);
    static_cast<QScrollArea *>(detay_)->setFrameShape(QFrame::NoFrame);
    detay_->hide();
    govde->addWidget(detay_);
    dis->addLayout(govde, 1);

    connect(denetleyici_, &ArsivDenetleyici::degisti, this, &ArsivPaneli::ciz);
    connect(denetleyici_, &ArsivDenetleyici::koruHatasi, this, [this](const QString &m) {
        dpxBildirim(this, m);
        // The switch flipped under the click: it shows the part's value again.
        detayImzasi_.clear();
        // The controller's value did not change, so the signature would be equal and detayiKur
        // would return early; the emptied one forces the rebuild.
        detayiKur();
    });
    ciz();
    yenile();
}

ArsivPaneli::~ArsivPaneli() = default;

void ArsivPaneli::yenile() {
    denetleyici_->yenile();
}

// The panel may be destroyed while the dialog is open, so the guarded pointer is checked before a
// member is used again. A dialog that gives no range leaves the query as it is.
QCoro::Task<> ArsivPaneli::tarihSor() {
    QPointer<ArsivPaneli> ben(this);
    const ArsivDenetleyici::TarihSecimi t =
        ArsivDenetleyici::tarihSecimi(denetleyici_->sorgu(), QDate::currentDate());
    const QString baslik = QStringLiteral("Tarih aralığı");
    const std::optional<std::pair<QDate, QDate>> secilen =
        co_await dpxTarihAraligiSor(this, baslik, t.ilk, t.son, t.baslangic, t.bitis);
    if (!ben || !secilen)
        co_return;
    co_await ben->denetleyici_->tarihlerle(secilen->first, secilen->second);
}

// Runs on each degisti: it reads the controller and writes widgets. The setters used here do not
// trigger the filter handlers, so a redraw does not start a load.
void ArsivPaneli::ciz() {
    const PkKayitSorgusu &q = denetleyici_->sorgu();
    temizle_->setVisible(denetleyici_->varsayilandanFarkli());
    // The note is for a list with neither a search nor a date; the status and the video filter do
    // not hide it. A search of blanks counts as none.
    not_->setVisible(q.ara.trimmed().isEmpty() && q.tarih1.isEmpty() && q.tarih2.isEmpty());
    tarih1_->setEtiket(q.tarih1.isEmpty() ? QStringLiteral("Başlangıç") : q.tarih1);
    tarih2_->setEtiket(q.tarih2.isEmpty() ? QStringLiteral("Bitiş") : q.tarih2);
    // findData gives -1 for a status the box does not list; max turns that into the first entry,
    // "Tümü".
    const int durumSirasi = std::max(0, durum_->findData(q.durum));
    if (durum_->currentIndex() != durumSirasi)
        durum_->setCurrentIndex(durumSirasi);
    videolu_->setChecked(q.videolu);

    const std::optional<PkKayitSayfasi> &s = denetleyici_->sayfa();
    // Without a page, an empty error text means that the answer is still awaited, a filled one
    // that the load failed. Once there is a page the error text is not read here.
    if (!s) {
        if (denetleyici_->hataMetni().isEmpty()) {
            liste_->setCurrentWidget(yukleniyor_);
        } else {
            bosMetni_->setText(denetleyici_->hataMetni());
            liste_->setCurrentWidget(bos_);
        }
    } else if (s->kayitlar.isEmpty()) {
        bosMetni_->setText(QStringLiteral("Eşleşen paketleme kaydı yok."));
        liste_->setCurrentWidget(bos_);
    } else {
        tabloyuDoldur();
        liste_->setCurrentWidget(tabloSayfasi_);
    }
    detayiKur();
}

// Needs a page: the optional is read unchecked, and ciz calls this only with records in hand.
// Cells are made anew each time; the table owns its items and cell widgets and deletes those it
// replaces.
void ArsivPaneli::tabloyuDoldur() {
    const PkKayitSayfasi &s = *denetleyici_->sayfa();
    const qint64 seciliId = denetleyici_->secili().value_or(-1);
    tablo_->setRowCount(int(s.kayitlar.size()));
    for (int r = 0; r < s.kayitlar.size(); ++r) {
        const PaketlemeKaydi &k = s.kayitlar[r];
        const QStringList hucreler{kisaZaman(k.zaman()),
                                   pazaryeriAdi(k.pazaryeri),
                                   k.siparis_no,
                                   ya(k.alici),
                                   ya(k.kullanici),
                                   sureMetni(k.sure_sn),
                                   QString(),
                                   ya(k.isleme_al_sonuc),
                                   videoSayisi(k) > 0 ? QStringLiteral("▶ %1").arg(videoSayisi(k))
                                                      : QStringLiteral("—")};
        for (int c = 0; c < 9; ++c) {
            auto *h = new QTableWidgetItem(gorunenAd(hucreler[c]));
            h->setBackground(QColor(k.id == seciliId ? mavi50 : beyaz));
            if (c == 0 || c == 7)
                h->setForeground(QColor(gri500));
            tablo_->setItem(r, c, h);
        }
        // The status column's text was left empty above because this widget lies over it. The
        // stretch after the pill keeps it at its own width instead of filling the cell.
        auto *hucre = new QWidget;
        auto *hd = dpxYatayDuzen(hucre, -1, {4, 0, 4, 0});
        hd->addWidget(pkDurumPill(k.durum, k.sorun_nedeni, hucre));
        hd->addStretch();
        tablo_->setCellWidget(r, 6, hucre);
    }
    const bool var = s.toplam > 0;
    sayfalama_->setVisible(var);
    if (var) {
        const qint64 sayfalar = ArsivDenetleyici::sayfaSayisi(s);
        aralik_->setText(ArsivDenetleyici::aralikMetni(s));
        // The page as answered, not as asked: the arrows lead from what is shown.
        DpxSayfalama::Ayar a;
        a.sayfa = int(s.sayfa);
        a.sayfaSayisi = int(sayfalar);
        a.toplam = s.toplam;
        a.etiketli = true;
        a.mesgul = denetleyici_->yukleniyor();
        a.sayim = QStringLiteral("%1 / %2").arg(s.sayfa).arg(sayfalar);
        a.kenar = QMargins(0, 0, 0, 0);
        // copyWith gets the page alone, so the filters of the current query stay.
        a.sayfaDegisti = [this](int sayfa) {
            denetleyici_->sorguyla(denetleyici_->sorgu().copyWith(sayfa));
        };
        sayfalayici_->ayarla(a);
    }
}

void ArsivPaneli::detayiKur() {
    const std::optional<PaketlemeKaydi> &d = denetleyici_->detay();
    if (!d) {
        detay_->hide();
        detayImzasi_.clear();
        // Closing has to end the player too, as hiding the scroll area would leave it alive
        // inside. The guarded pointer is null afterwards, and deleting null does nothing.
        delete oynatici_.data();
        return;
    }
    const std::optional<PaketVideo> video = denetleyici_->seciliVideo();
    // Names what a rebuild depends on: record 501, loaded, with two parts and part 7 protected,
    // begins 501|0|2|7|1. The loading flag makes the late answer redraw even when the texts are
    // equal. The free text is filled in last, since a %1 inside a name could otherwise be replaced
    // by a later arg. A field that can change on a loaded record has to be added here to be
    // redrawn.
    QString imza = QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(d->id)
                       .arg(denetleyici_->detayYukleniyor())
                       .arg(d->videolar.size())
                       .arg(video ? video->id : 0)
                       .arg(video && video->koru)
                       .arg(d->alici + d->durum + d->kullanici);
    // A redraw that changes nothing here stops, which keeps the text selection and the scroll
    // position. isVisible is also false while the panel itself is hidden, and then the detail is
    // built again.
    if (imza == detayImzasi_ && detay_->isVisible())
        return;
    // A rebuild of the same record (its protection, its late detail) keeps the place it was read at.
    auto *kaydirma = static_cast<QScrollArea *>(detay_);
    // Has to be read before the signature is replaced below. The old one's first field is its
    // record's id; a different record starts at the top.
    const int konum =
        detayImzasi_.section(QLatin1Char('|'), 0, 0) == QString::number(d->id) && detay_->isVisible()
            ? kaydirma->verticalScrollBar()->value()
            : 0;
    detayImzasi_ = imza;

    auto *icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("pkArsivDetayIcerik"));
    icerik->setAttribute(Qt::WA_StyledBackground);
    icerik->setStyleSheet(
        QStringLiteral("#pkArsivDetayIcerik{background:%1;border:1px solid %2;border-radius:12px;}")
            .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200)));
    auto *v = new QVBoxLayout(icerik);
    // The content's minimum follows its layout, so the scroll area grows it when the player's
    // video area takes the video's shape.
    v->setSizeConstraint(QLayout::SetMinimumSize);
    v->setContentsMargins(16, 14, 16, 16);
    v->setSpacing(8);
    auto *ust = new QHBoxLayout;
    // Names and numbers from outside are drawn with the direction marks in them dropped, so that
    // an override inside a name cannot turn the rest of its line around.
    QLabel *baslik = yazi(gorunenAd(d->alici.isEmpty() ? QStringLiteral("#") + d->siparis_no : d->alici), 17,
                          gri900, icerik, QFont::Bold);
    baslik->setWordWrap(true);
    ust->addWidget(baslik, 1);
    auto *kapat = new DpxDugme({.simge = Ikon{0xF00D},
                                .eylem = [this] { denetleyici_->kapat(); },
                                .ipucu = QStringLiteral("Kapat")});
    ust->addWidget(kapat, 0, Qt::AlignTop);
    v->addLayout(ust);
    if (denetleyici_->detayYukleniyor())
        v->addWidget(new DpxDonenSimge(14, mavi600, icerik), 0, Qt::AlignLeft);

    auto *form = new QFormLayout;
    form->setHorizontalSpacing(10);
    const auto satir = [&](const QString &etiket, QWidget *deger) {
        QLabel *e = yazi(etiket, 12, gri500, icerik);
        e->setFixedWidth(110);
        form->addRow(e, deger);
    };
    // Plain text rows go through here: an empty value becomes a dash, and the text can wrap and be
    // selected with the mouse.
    const auto metin = [&](const QString &etiket, const QString &deger) {
        QLabel *l = yazi(gorunenAd(ya(deger)), 13, gri800, icerik);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(true);
        satir(etiket, l);
    };
    metin(QStringLiteral("Sipariş"), pazaryeriAdi(d->pazaryeri) + QStringLiteral(" · #") + d->siparis_no);
    metin(QStringLiteral("Okutulan etiket"), d->barkod);
    metin(QStringLiteral("Kargo"), d->kargo_firma);
    metin(QStringLiteral("Paketleyen"), d->kullanici);
    metin(QStringLiteral("Başlangıç"), kisaZaman(d->zaman()));
    metin(QStringLiteral("Bitiş"), d->bitis.isEmpty() ? QString() : kisaZaman(crTarihOku(d->bitis)));
    metin(QStringLiteral("Süre"), sureMetni(d->sure_sn));
    auto *durumSatiri = new QWidget(icerik);
    auto *ds = dpxYatayDuzen(durumSatiri);
    ds->addWidget(pkDurumPill(d->durum, {}, durumSatiri));
    if (!d->sorun_nedeni.isEmpty())
        ds->addWidget(yazi(gorunenAd(d->sorun_nedeni), 12, kirmizi600, durumSatiri));
    ds->addStretch();
    satir(QStringLiteral("Durum"), durumSatiri);
    metin(QStringLiteral("İşleme al"), d->isleme_al_sonuc);
    v->addLayout(form);

    if (!d->sayac.isEmpty()) {
        v->addWidget(yazi(QStringLiteral("Doğrulama"), 13, gri800, icerik, QFont::Bold));
        auto *f = new QFormLayout;
        for (auto it = d->sayac.cbegin(); it != d->sayac.cend(); ++it)
            f->addRow(yazi(it.key(), 12, gri500, icerik),
                      yazi(QString::number(it.value()) + QStringLiteral(" okutuldu"), 12, gri800, icerik));
        v->addLayout(f);
    }

    v->addWidget(yazi(d->videolar.isEmpty() ? QStringLiteral("Video yok")
                                            : QStringLiteral("Videolar (%1)").arg(d->videolar.size()),
                      13, gri800, icerik, QFont::Bold));
    // A single part needs no choice. A chip passes its index, not the part's id, because videoSec
    // works by position.
    if (d->videolar.size() >= 2) {
        auto *cipler = new QHBoxLayout;
        cipler->setSpacing(6);
        for (int i = 0; i < d->videolar.size(); ++i) {
            const PaketVideo &p = d->videolar[i];
            QString e = QStringLiteral("Bölüm %1").arg(i + 1);
            if (p.sure_sn >= 1)
                e += QStringLiteral(" · ") + sureMetni(p.sure_sn);
            auto *cip = new QPushButton(e, icerik);
            cip->setCheckable(true);
            cip->setChecked(video && video->id == p.id);
            cip->setFocusPolicy(Qt::NoFocus);
            connect(cip, &QPushButton::clicked, this, [this, i] { denetleyici_->videoSec(i); });
            cipler->addWidget(cip);
        }
        cipler->addStretch();
        v->addLayout(cipler);
    }
    if (video) {
        QStringList bilgi;
        if (video->webDonemi)
            bilgi << QStringLiteral("Web dönemi kaydı (.") + video->uzanti + QLatin1Char(')');
        if (video->boyut > 0)
            bilgi << boyutMetni(video->boyut);
        if (video->sure_sn > 0)
            bilgi << sureMetni(video->sure_sn);
        if (!video->durum.isEmpty() && video->durum != QLatin1String("tamam"))
            bilgi << QStringLiteral("durum: ") + video->durum;
        if (!bilgi.isEmpty())
            v->addWidget(yazi(gorunenAd(bilgi.join(QStringLiteral(" · "))), 12, gri600, icerik));
        // Three cases in order: without the right to watch, a notice naming it; a part that cannot
        // be watched yet, a waiting text; otherwise the player. In the first two a player from
        // before stays in the old content and is deleted along with it.
        if (!yetki_.videoIzle) {
            v->addWidget(
                new DpxBos(Ikon{0xF023},
                           QStringLiteral("Video izlemek için \"Kargo Paketleme Videolarını İzleyebilir\" "
                                          "yetkisi gerekir."),
                           icerik));
        } else if (!video->izlenebilir()) {
            v->addWidget(new DpxBos(Ikon{0xF0EE}, QStringLiteral("Video henüz yükleniyor."), icerik));
        } else {
            // The player is kept only while the record, the part's id and the web flag all agree.
            // Otherwise it is deleted, which empties the guarded pointer and leads to the branch
            // below that makes a new one.
            if (oynatici_ && (oynatici_->denetleyici().kayitId() != d->id ||
                              oynatici_->denetleyici().video().id != video->id ||
                              oynatici_->denetleyici().video().webDonemi != video->webDonemi))
                delete oynatici_.data();
            if (oynatici_) {
                // Moved out of the old content before setWidget deletes that, so the player and
                // its controller survive the rebuild. parcaVer then hands over the part's fresh
                // fields, such as a changed protection.
                oynatici_->setParent(icerik);
                oynatici_->denetleyici().parcaVer(d->id, *video);
            } else {
                if (!tesis_)
                    tesis_ = platformVideoOynatmaTesisi();
                oynatici_ = new PaketVideoOynatici(istemci_, tesis_, d->id, *video, icerik);
            }
            v->addWidget(oynatici_);
        }
        if (yetki_.videoIzle && video->izlenebilir() && !video->webDonemi) {
            auto *koruSatiri = new QHBoxLayout;
            // The id is copied for the click, because the part belongs to a detail that may have
            // been replaced by then.
            const qint64 id = video->id;
            auto *anahtar = new DpxAnahtar(
                video->koru, [this, id](bool acik) { denetleyici_->koru(id, acik); }, icerik);
            anahtar->setObjectName(QStringLiteral("pkKoru"));
            koruSatiri->addWidget(anahtar, 0, Qt::AlignTop);
            auto *kv = new QVBoxLayout;
            kv->addWidget(yazi(QStringLiteral("Koru (saklama süresi dolsa da silinmesin)"), 13, gri800,
                               icerik, QFont::DemiBold));
            kv->addWidget(yazi(QStringLiteral("Şikâyet / uyuşmazlık videoları için."), 12, gri500, icerik));
            koruSatiri->addLayout(kv, 1);
            v->addLayout(koruSatiri);
        }
    }
    v->addStretch();
    // setWidget deletes the former content and starts the new one at the top, so it comes after
    // the player was moved and the layout filled.
    kaydirma->setWidget(icerik);
    detay_->show();
    // The scroll bar's range grows only once the new content is laid out, and setValue is cut to
    // that range; a turn of the event loop lets the layout run first. With the scroll area as
    // context, the call is dropped if that is destroyed.
    if (konum > 0)
        QTimer::singleShot(0, kaydirma,
                           [kaydirma, konum] { kaydirma->verticalScrollBar()->setValue(konum); });
}

} // namespace tarvix
