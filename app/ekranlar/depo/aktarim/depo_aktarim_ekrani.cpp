/*
 * Shows the warehouse's product export and import pages, one of them at a time, under a header
 * with a button for each. A panel owns a controller that holds the data and the user's choices;
 * the panel itself only builds widgets from them. The controller's degisti signal makes the panel
 * pass error and data state to its DpxDurumAlani, which was given icerik() as the builder of the
 * content. Input travels the other way, from a widget's lambda to a setter or action of the
 * controller. Moving between pages and jobs goes through routes (ekranaGit), not through swapping
 * panels. The views dereference the controller's optional data, so they may be built only once it
 * has loaded.
 */
#include "app/ekranlar/depo/aktarim/depo_aktarim_ekrani.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/aktarim/disa_aktarim.h"
#include "app/ekranlar/depo/aktarim/ice_aktarim.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/depo_form.h"
#include "app/kit/depo_stil.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_durum_alani.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kSuzgec{0xF0B0, IkonStili::Dolu};
constexpr Ikon kSutunlar{0xF0DB, IkonStili::Dolu};
constexpr Ikon kGoz{0xF06E, IkonStili::Dolu};
constexpr Ikon kYukle{0xF093, IkonStili::Dolu};
constexpr Ikon kListe{0xF03A, IkonStili::Dolu};
constexpr Ikon kDosya{0xF15B, IkonStili::Dolu};
constexpr Ikon kIndir{0xF019, IkonStili::Dolu};

// sondaki is the optional widget of the title row, such as a button or a row of buttons; without
// it the header holds icon and title alone.
QWidget *kart(Ikon simge, const QString &baslik, QWidget *govde, QWidget *sondaki = nullptr) {
    return new DpxKart(new DpxKartBasligi(simge, QColor::fromRgba(Tema::Palet::mavi600), baslik, {}, sondaki),
                       govde);
}

// The defaults suit the inside of a card. The views that stack whole cards pass zero margins and a
// gap of 14, since each card's body brings its own padding.
QWidget *sutunlu(QMargins bosluk = {16, 14, 16, 14}, int ara = 10) {
    auto *w = new QWidget;
    dpxDikeyDuzen(w, ara, bosluk);
    return w;
}

QLabel *griSatir(const QString &metin, QRgb renk = Tema::Palet::gri500) {
    auto *l = dpxDuzEtiket(metin);
    l->setWordWrap(true);
    // QLabel by default guesses whether a text is rich text. Warnings, messages and file names
    // shown here come from outside the program, so a "<b>" in them must appear as typed.
    l->setTextFormat(Qt::PlainText);
    l->setFont(dpxYazi(12));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

QLabel *uyariSatiri(const QString &metin) {
    auto *l = griSatir(QStringLiteral("⚠ ") + metin, Tema::Palet::amber700);
    l->setObjectName(QStringLiteral("uyari"));
    return l;
}

// The row ends with its last button and has no stretch; a caller that wants the buttons kept to
// the left adds one, as isGorunumu does.
QWidget *dugmeSirasi(QList<QWidget *> dugmeler) {
    auto *w = new QWidget;
    auto *s = dpxYatayDuzen(w, 8);
    for (QWidget *d : dugmeler)
        s->addWidget(d);
    return w;
}

// anahtar becomes the object name, by which icerik() tells the buttons of a row apart. An empty
// eylem is allowed and is what callers pass for a button they also disable.
DpxDugme *dugme(const QString &etiket, const QString &anahtar, std::function<void()> eylem,
                bool birincil = false, Ikon simge = {}) {
    auto *d =
        new DpxDugme({.etiket = etiket, .simge = simge, .birincil = birincil, .eylem = std::move(eylem)});
    d->setObjectName(anahtar);
    return d;
}

// A table that keeps its minimum width and scrolls sideways inside the card.
QWidget *yanKayanTablo(DpxTablo *tablo) {
    auto *kaydirma = dpxKaydirmaAlani();
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(tablo);
    // With the vertical bar off, rows below the edge could not be reached, so the area must be as
    // tall as the table: 400 pixels of table ask for 416, the 16 leaving room for the horizontal
    // bar. The height is read here once, so the rows must be set before this call.
    kaydirma->setMinimumHeight(tablo->toplamYukseklik() + 16);
    return kaydirma;
}

// A toggle chip of one export column.
class SutunCipi : public QAbstractButton {
public:
    SutunCipi(const QString &etiket, bool secili, QWidget *ust = nullptr) : QAbstractButton(ust) {
        setText(etiket);
        setCheckable(true);
        setChecked(secili);
        setCursor(Qt::PointingHandCursor);
        setFont(dpxYazi(12, QFont::Medium));
    }
    // The centred text gets 12 pixels on either side. The height of 28 is twice the corner radius
    // used in paintEvent, which makes the ends of the chip round.
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 24, 28}; }

protected:
    // QAbstractButton draws nothing of its own, so the checked state is visible only through the
    // colours chosen here.
    void paintEvent(QPaintEvent *) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        const bool s = isChecked();
        r.setPen(QPen(QColor::fromRgba(s ? Tema::Palet::mavi500 : Tema::Palet::gri200), 1));
        r.setBrush(QColor::fromRgba(s ? Tema::Palet::mavi50 : Tema::Palet::beyaz));
        // The inset of half a pixel puts the 1-pixel pen on pixel centres; on the bare rectangle
        // half of the line would fall outside the widget.
        r.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        r.setPen(QColor::fromRgba(s ? Tema::Palet::mavi700 : Tema::Palet::gri700));
        r.drawText(rect(), Qt::AlignCenter, text());
    }
};

// The upload zone: a click opens the file dialog, a dropped file is uploaded; blue while a file
// is dragged over it.
class YuklemeBolgesi : public QWidget {
public:
    // mesgul is fixed for the life of the widget: it chooses the text and blocks the click. When
    // the controller's busy state changes, a newly built zone has to show it.
    YuklemeBolgesi(bool mesgul, std::function<void()> tikla, std::function<void(QString)> birak)
        : mesgul_(mesgul), tikla_(std::move(tikla)), birak_(std::move(birak)) {
        setObjectName(QStringLiteral("ak-dosya"));
        // Without this Qt delivers none of the drag and drop events handled below.
        setAcceptDrops(true);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(96);
    }
    bool surukleniyor() const { return surukleniyor_; }
    QString metin() const {
        return mesgul_ ? QStringLiteral("Okunuyor…")
                       : QStringLiteral(
                             "CSV, Excel (.xlsx) ya da XML: tıklayın veya sürükleyin (en fazla 30 MB)");
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        QPen kalem(QColor::fromRgba(surukleniyor_ ? Tema::Palet::mavi500 : Tema::Palet::gri300), 1.4,
                   Qt::DashLine);
        r.setPen(kalem);
        r.setBrush(QColor::fromRgba(surukleniyor_ ? Tema::Palet::mavi50 : Tema::Palet::gri50));
        r.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
        // Icon and text have fixed bands, 16 to 42 and 48 to 84 from the top, which fit into the
        // minimum height of 96. A lower minimum would cut off the second line of the text.
        ikonCiz(r, QRectF(0, 16, width(), 26), kYukle, 20, QColor::fromRgba(Tema::Palet::mavi600));
        r.setPen(QColor::fromRgba(Tema::Palet::gri600));
        r.setFont(dpxYazi(12.5, QFont::Medium));
        r.drawText(QRectF(12, 48, width() - 24, 36), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   metin());
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The widget that got the press also gets the release, even outside its edges. Checking
        // the position lets the user cancel a click by moving off the zone before letting go.
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && !mesgul_)
            tikla_();
    }
    void dragEnterEvent(QDragEnterEvent *olay) override {
        // Any list of URLs is accepted at this point; whether the first one is a local file is
        // checked on the drop. Qt sends the drop only after an accepted enter.
        if (olay->mimeData()->hasUrls()) {
            olay->acceptProposedAction();
            surukleniyorAyarla(true);
        }
    }
    void dragLeaveEvent(QDragLeaveEvent *) override { surukleniyorAyarla(false); }
    void dropEvent(QDropEvent *olay) override {
        // Reset before the early return: a drop is not followed by a drag-leave event, so the zone
        // would otherwise stay blue after a drop that is turned down.
        surukleniyorAyarla(false);
        const QList<QUrl> adresler = olay->mimeData()->urls();
        // Only the first URL counts: of two dropped files the second is ignored, and a link
        // dragged from a web page ends here because it names no local file.
        if (adresler.isEmpty() || !adresler.first().isLocalFile())
            return;
        olay->acceptProposedAction();
        birak_(adresler.first().toLocalFile());
    }

private:
    void surukleniyorAyarla(bool evet) {
        surukleniyor_ = evet;
        update();
    }
    bool mesgul_;
    bool surukleniyor_ = false;
    std::function<void()> tikla_;
    std::function<void(QString)> birak_;
};

// The fixed width makes the rows predictable: four fields with three gaps of 12 need 4 × 190 + 36
// = 796 pixels, or 828 with the card body's side padding.
QWidget *alanli(const QString &baslik, QWidget *girdi) {
    auto *a = new DpxAlan(baslik, false, girdi);
    a->setFixedWidth(190);
    return a;
}

} // namespace

// ---- export ----

DisaAktarPaneli::DisaAktarPaneli(Kapsayici &oturum, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("disaAktar"));
    // The controller's callbacks hold the panel weakly. A message that arrives when the panel is
    // already gone finds ben null and is dropped.
    QPointer<DisaAktarPaneli> ben(this);
    DisaAktarimDenetleyici::Sorular s;
    s.hata = [ben](const QString &baslik, const QString &mesaj) {
        if (ben)
            dpxHata(ben, baslik, mesaj);
    };
    s.bildirim = [ben](const QString &mesaj, const QString &alt) {
        if (ben)
            dpxBildirim(ben, mesaj, {.alt = alt});
    };
    s.baglam = this;
    // The controller is a child of the panel and is deleted with it, which is why the lambdas of
    // the views can keep a plain pointer to it.
    denetleyici_ = new DisaAktarimDenetleyici(oturum.al<AzIstemci>(), std::move(s), this);
    auto *dizi = dpxDikeyDuzen(this);
    // The first function builds the content, the second loads again. Both reach the controller
    // through the panel when they are called, not now.
    alan_ = new DpxDurumAlani([this] { return icerik(); }, [this] { denetleyici_->yukle(); });
    dizi->addWidget(alan_);
    // An empty error text means no error and is passed as nullopt. The second argument says
    // whether there is a selection to build from, which icerik() dereferences unchecked.
    connect(denetleyici_, &DisaAktarimDenetleyici::degisti, this, [this] {
        alan_->ayarla(denetleyici_->hata().isEmpty() ? std::nullopt
                                                     : std::optional<QString>(denetleyici_->hata()),
                      denetleyici_->secim().has_value());
    });
    // Loading starts last, with the signal connected and alan_ in place, so that even a degisti
    // sent during this call is handled.
    denetleyici_->yukle();
}

DisaAktarPaneli::~DisaAktarPaneli() = default;

// Requires a loaded secim(). The whole tree is built anew on each call, and every control starts
// from the controller's current value; a choice that was not handed to the controller would be
// lost at the next build.
QWidget *DisaAktarPaneli::icerik() {
    DisaAktarimDenetleyici *d = denetleyici_;
    const AktarimSecimi &secim = *d->secim();
    auto *w = sutunlu({0, 0, 0, 0}, 14);

    // Filters and format.
    // Two rows of fixed-width fields: they fit the narrowest window beside the sidebar.
    auto *suzgec = new QWidget;
    auto *satirlar = dpxDikeyDuzen(suzgec, 10, {16, 14, 16, 14});
    auto *ustSatir = new QHBoxLayout;
    auto *altSatir = new QHBoxLayout;
    for (QHBoxLayout *s : {ustSatir, altSatir}) {
        s->setSpacing(12);
        satirlar->addLayout(s);
    }
    struct Akis {
        QHBoxLayout *ust;
        QHBoxLayout *alt;
        int adet = 0;
        // The count before the increment decides the row: fields 0 to 3 go to the upper one, the
        // later ones to the lower. The order of the calls below is therefore the layout: format,
        // state, stock type and warehouse above; sorting, search and count below.
        void addWidget(QWidget *w) { (adet++ < 4 ? ust : alt)->addWidget(w); }
    } akisNesnesi{ustSatir, altSatir};
    Akis *akis = &akisNesnesi;
    akis->addWidget(alanli(QStringLiteral("Biçim"),
                           new DpxSecici<QString>(d->bicim(),
                                                  {{QStringLiteral("xlsx"), QStringLiteral("Excel (.xlsx)")},
                                                   {QStringLiteral("csv"), QStringLiteral("CSV")},
                                                   {QStringLiteral("xml"), QStringLiteral("XML")}},
                                                  [d](const QString &v) { d->bicimAyarla(v); })));
    akis->addWidget(alanli(QStringLiteral("Durum"),
                           new DpxSecici<QString>(d->durum(),
                                                  {{QString(), QStringLiteral("Tümü")},
                                                   {QStringLiteral("aktif"), QStringLiteral("Aktif")},
                                                   {QStringLiteral("pasif"), QStringLiteral("Pasif")}},
                                                  [d](const QString &v) { d->durumAyarla(v); })));
    QList<DpxSecenek<QString>> tipler{{QString(), QStringLiteral("Tümü")}};
    for (const AnahtarEtiket &t : secim.stokTipleri)
        tipler.append({t.anahtar, t.etiket});
    akis->addWidget(alanli(
        QStringLiteral("Stok tipi"),
        new DpxSecici<QString>(d->stokTipi(), tipler, [d](const QString &v) { d->stokTipiAyarla(v); })));
    // Id 0 stands for all warehouses here; in the import's job view the same 0 means the default
    // warehouse.
    QList<DpxSecenek<qint64>> depolar{{0, QStringLiteral("Tüm depolar")}};
    for (const IdAd &depo : secim.depolar)
        depolar.append({depo.id, depo.ad});
    akis->addWidget(
        alanli(QStringLiteral("Depo"),
               new DpxSecici<qint64>(d->depo(), depolar, [d](const qint64 &v) { d->depoAyarla(v); })));
    // Unlike the filters above, sorting gets no entry of its own; the choices are just those the
    // server sent.
    QList<DpxSecenek<QString>> siralar;
    for (const AnahtarEtiket &s : secim.siralar)
        siralar.append({s.anahtar, s.etiket});
    akis->addWidget(
        alanli(QStringLiteral("Sıralama"),
               new DpxSecici<QString>(d->sirala(), siralar, [d](const QString &v) { d->siralaAyarla(v); })));
    // Search text and count are read back from the query the controller would send, so a rebuild
    // shows again what was typed. A key missing from the query gives an empty field. The local
    // copy is needed because deger refers to it on each call.
    const AzSorgu sorgu = d->sorgu();
    const auto deger = [&sorgu](const char *anahtar) {
        for (const auto &[k, v] : sorgu)
            if (k == QLatin1String(anahtar))
                return v;
        return QString();
    };
    DpxGirdi::Ayar araAyari;
    araAyari.metin = deger("q");
    araAyari.ipucu = QStringLiteral("Ad, kod ya da barkod");
    araAyari.degisti = [d](const QString &m) {
        d->araAyarla(m);
    };
    akis->addWidget(alanli(QStringLiteral("Ara"), new DpxGirdi(std::move(araAyari))));
    DpxGirdi::Ayar adetAyari;
    adetAyari.metin = deger("adet");
    adetAyari.ipucu = QStringLiteral("Tümü");
    adetAyari.sayisal = true;
    adetAyari.degisti = [d](const QString &m) {
        d->adetAyarla(m);
    };
    akis->addWidget(alanli(QStringLiteral("Adet"), new DpxGirdi(std::move(adetAyari))));
    // Added after the last field, the stretches take up the spare width, so the fields stay at the
    // left in a wide window.
    ustSatir->addStretch(1);
    altSatir->addStretch(1);
    w->layout()->addWidget(kart(kSuzgec, QStringLiteral("Süzgeç ve biçim"), suzgec));

    // Columns by group.
    const bool mesgul = d->mesgul();
    // The busy state is the one at build time. While it lasts, preview and download have no action
    // and the download button reads "Hazırlanıyor"; clearing the columns stays possible.
    auto *eylemler = dugmeSirasi(
        {dugme(QStringLiteral("Temizle"), QStringLiteral("ak-temizle"), [d] { d->temizle(); }),
         dugme(
             QStringLiteral("Önizle"), QStringLiteral("ak-onizle"),
             mesgul ? std::function<void()>() : [d] { d->onizle(); }, false, kGoz),
         dugme(
             mesgul ? QStringLiteral("Hazırlanıyor") : QStringLiteral("İndir"), QStringLiteral("ak-indir"),
             mesgul ? std::function<void()>() : [d] { d->indir(); }, true, kIndir)});
    // Disables by exclusion: a button newly added to this row is also blocked during work unless
    // its name is excepted here.
    for (QWidget *b : eylemler->findChildren<DpxDugme *>())
        if (b->objectName() != u"ak-temizle")
            b->setEnabled(!mesgul);
    auto *sutunGovde = sutunlu();
    // The order of the groups comes from the server, that of the chips from the catalogue. A group
    // without columns is skipped before its heading is made, and a column is shown only if its
    // group key is in the list.
    for (const AnahtarEtiket &grup : secim.gruplar) {
        QList<AktarimSutunu> grubun;
        for (const AktarimSutunu &s : secim.katalog)
            if (s.grup == grup.anahtar)
                grubun.append(s);
        if (grubun.isEmpty())
            continue;
        auto *baslik = griSatir(grup.etiket, Tema::Palet::gri400);
        baslik->setFont(dpxYazi(11, QFont::Bold));
        sutunGovde->layout()->addWidget(baslik);
        auto *cipler = new QWidget;
        auto *cipAkisi = new SarmaliDuzen(6, 6, false, cipler);
        cipAkisi->setContentsMargins(0, 0, 0, 0);
        for (const AktarimSutunu &s : grubun) {
            // The checked state is set in the constructor, before toggled is connected. Building
            // the chips therefore does not call sutunSec; only later toggles do.
            auto *cip = new SutunCipi(s.ad, d->secili().contains(s.anahtar));
            cip->setObjectName(QStringLiteral("ak-sutun-") + s.anahtar);
            // The key is copied because the lambda outlives grubun, the local list that s refers
            // to.
            const QString anahtar = s.anahtar;
            QObject::connect(cip, &QAbstractButton::toggled, d,
                             [d, anahtar](bool evet) { d->sutunSec(anahtar, evet); });
            cipAkisi->addWidget(cip);
        }
        sutunGovde->layout()->addWidget(cipler);
    }
    // The number counts the controller's selection, not the chips on screen.
    w->layout()->addWidget(
        kart(kSutunlar, QStringLiteral("Sütunlar (%1)").arg(d->secili().size()), sutunGovde, eylemler));

    // The preview.
    if (const auto &o = d->onizleme()) {
        auto *govde = sutunlu();
        for (const QString &u : o->uyarilar)
            govde->layout()->addWidget(uyariSatiri(u));
        QList<DpxSutun> sutunlar;
        for (const QString &k : o->kolonlar)
            sutunlar.append(DpxSutun::sabit(k, 130));
        // Each column is 130 wide, so 8 columns make the table at least 1040 wide and it scrolls
        // sideways. With no columns the minimum is still one column's width rather than 0.
        auto *tablo = new DpxTablo(sutunlar, 130.0 * qMax<qsizetype>(1, sutunlar.size()));
        QList<DpxSatir> satirlar;
        for (const QStringList &s : o->satirlar) {
            DpxSatir satir;
            // Each row is fitted to the headings: under 5 columns a row of 3 cells gets 2 blank
            // ones, and a sixth cell would be left out. Without the size check, at() would be
            // called past the end of a short row.
            for (int i = 0; i < sutunlar.size(); ++i)
                satir.append(i < s.size() ? DpxHucre(s.at(i)) : DpxHucre());
            satirlar.append(satir);
        }
        tablo->satirlariAyarla(satirlar);
        govde->layout()->addWidget(yanKayanTablo(tablo));
        // Reads for example "Önizleme: 120 / 450 kart (ilk 20 satır)": cards to export, cards in
        // all, and the number of rows in this preview.
        w->layout()->addWidget(kart(kGoz,
                                    QStringLiteral("Önizleme: %1 / %2 kart (ilk %3 satır)")
                                        .arg(o->aktarilacak)
                                        .arg(o->toplam)
                                        .arg(o->satirlar.size()),
                                    govde));
    }
    return w;
}

// ---- import ----

IceAktarPaneli::IceAktarPaneli(Kapsayici &oturum, qint64 isId, QWidget *ust) : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("ice-") + QString::number(isId));
    QPointer<IceAktarPaneli> ben(this);
    Kapsayici *k = &oturum;
    IceAktarimDenetleyici::Sorular s;
    s.hata = [ben](const QString &baslik, const QString &mesaj) {
        if (ben)
            dpxHata(ben, baslik, mesaj);
    };
    s.bildirim = [ben](const QString &mesaj) {
        // An empty message counts as nothing to report and shows no notification.
        if (ben && !mesaj.isEmpty())
            dpxBildirim(ben, mesaj);
    };
    // The task of dpxOnay is handed on without co_await, so this lambda is no coroutine and its
    // capture need not outlive the call. Each confirmation the import asks for is marked as
    // dangerous.
    s.onay = [ben](QString baslik, QString metin, QString etiket) -> QCoro::Task<bool> {
        DpxOnayAyari ayar;
        ayar.metin = std::move(metin);
        ayar.tehlike = true;
        return dpxOnay(ben, std::move(baslik), std::move(etiket), std::move(ayar));
    };
    s.git = [k](const QString &rota) {
        ekranaGit(*k, rota);
    };
    s.baglam = this;
    // The file dialog is kept as a replaceable function that takes the parent widget and returns a
    // path. An empty path means the user cancelled, and the caller then uploads nothing.
    secici_ = [](QWidget *ust) {
        return QFileDialog::getOpenFileName(ust, QStringLiteral("Ürün dosyası seçin"), dpxDosyaKlasoru(),
                                            QStringLiteral("Ürün dosyası (*.csv *.xlsx *.xml *.txt)"));
    };
    denetleyici_ = new IceAktarimDenetleyici(oturum, isId, std::move(s), this);
    auto *dizi = dpxDikeyDuzen(this);
    alan_ = new DpxDurumAlani([this] { return icerik(); }, [this] { denetleyici_->yukle(); });
    dizi->addWidget(alan_);
    connect(denetleyici_, &IceAktarimDenetleyici::degisti, this, [this] {
        // Once a list is there, an error is no longer passed on, so a later failed load does not
        // put an error in place of content already shown. The export panel differs: it passes its
        // error on even when it has data.
        const bool veri = denetleyici_->liste().has_value();
        alan_->ayarla(denetleyici_->hata().isEmpty() || veri ? std::nullopt
                                                             : std::optional<QString>(denetleyici_->hata()),
                      veri);
    });
    denetleyici_->yukle();
}

IceAktarPaneli::~IceAktarPaneli() = default;

QWidget *IceAktarPaneli::icerik() {
    // A loaded job takes precedence; without one the upload card and the job list appear.
    return denetleyici_->detay() ? isGorunumu() : listeGorunumu();
}

// Requires a loaded liste(). Its parts are the job under way if there is one, the upload zone or
// the reason for its absence, and the recent jobs.
QWidget *IceAktarPaneli::listeGorunumu() {
    IceAktarimDenetleyici *d = denetleyici_;
    const AktarimIsListesi &l = *d->liste();
    Kapsayici *k = &oturum_;
    auto *w = sutunlu({0, 0, 0, 0}, 14);
    if (l.aktif) {
        // Copied, because the click comes later, when the list that l refers to may have been
        // replaced.
        const qint64 id = l.aktif->id;
        auto *govde = sutunlu();
        govde->layout()->addWidget(griSatir(gorunenAd(l.aktif->dosyaAdi) + QStringLiteral(" · ") +
                                            aktarimDurumEtiketi(l.aktif->durum)));
        // The job opens by its route: id 12 leads to "/depo/aktarim/ice?is=12".
        w->layout()->addWidget(kart(kDosya, QStringLiteral("Devam eden içe aktarım #%1").arg(id), govde,
                                    dugme(QStringLiteral("Aç"), QStringLiteral("ak-aktif"), [k, id] {
                                        ekranaGit(*k, QStringLiteral("/depo/aktarim/ice?is=%1").arg(id));
                                    })));
    }
    auto *yukleme = sutunlu();
    if (l.yazabilir) {
        QPointer<IceAktarPaneli> ben(this);
        auto *bolge = new YuklemeBolgesi(
            d->mesgul(),
            [ben] {
                // Asks the controller for its busy state at the moment of the click; the zone's
                // own flag dates from when it was built.
                if (!ben || ben->denetleyici_->mesgul())
                    return;
                const QString yol = ben->secici_(ben);
                // The dialog runs its own event loop, in which the panel can be deleted, for
                // example by a change of page. ben is therefore tested again before the path is
                // used.
                if (ben && !yol.isEmpty())
                    ben->denetleyici_->dosyaYukle(yol);
            },
            [ben](QString yol) {
                if (ben)
                    ben->denetleyici_->dosyaYukle(std::move(yol));
            });
        yukleme->layout()->addWidget(bolge);
        yukleme->layout()->addWidget(
            griSatir(QStringLiteral("Bu adımda hiçbir kart değişmez. Eşleştirme sırası: Kart Id, Stok Kodu, "
                                    "Barkod. Boş hücre ve dosyada "
                                    "olmayan sütun değişmez; kart silinmez.")));
    } else {
        yukleme->layout()->addWidget(
            griSatir(QStringLiteral("Dosya yüklemek için Depo düzenleme yetkisi gerekir.")));
    }
    w->layout()->addWidget(kart(kYukle, QStringLiteral("Ürün dosyası yükle"), yukleme));

    auto *isler = sutunlu();
    if (l.isler.isEmpty()) {
        isler->layout()->addWidget(griSatir(QStringLiteral("Henüz içe aktarım yok.")));
    } else {
        // The fixed columns take 60 + 120 + 80 + 60 = 320 of the minimum width of 760, which
        // leaves 440 for the file name and result columns; they have equal weight.
        auto *tablo = new DpxTablo(
            {DpxSutun::sabit(QStringLiteral("#"), 60), DpxSutun::esnek(QStringLiteral("Dosya"), 3),
             DpxSutun::sabit(QStringLiteral("Durum"), 120),
             DpxSutun::sabit(QStringLiteral("Satır"), 80, true), DpxSutun::esnek(QStringLiteral("Sonuç"), 3),
             DpxSutun::sabit(QString(), 60)},
            760);
        QList<DpxSatir> satirlar;
        for (const AktarimIsi &is : l.isler) {
            const qint64 id = is.id;
            satirlar.append({QString::number(id), gorunenAd(is.dosyaAdi), aktarimDurumEtiketi(is.durum),
                             QString::number(is.urunSayisi), is.sonMesaj,
                             DpxHucre::parca(DpxParca::baglanti(QStringLiteral("Aç"), [k, id] {
                                 ekranaGit(*k, QStringLiteral("/depo/aktarim/ice?is=%1").arg(id));
                             }))});
        }
        tablo->satirlariAyarla(satirlar);
        isler->layout()->addWidget(yanKayanTablo(tablo));
    }
    w->layout()->addWidget(kart(kListe, QStringLiteral("Son içe aktarımlar"), isler));
    return w;
}

// Requires a loaded detay(). The job's state divides the view: a draft shows the consents and the
// target warehouse, any other state shows progress. The buttons depend on it too.
QWidget *IceAktarPaneli::isGorunumu() {
    IceAktarimDenetleyici *d = denetleyici_;
    const AktarimIsDetayi &is = *d->detay();
    Kapsayici *k = &oturum_;
    const QString &durum = is.is.durum;
    auto *w = sutunlu({0, 0, 0, 0}, 14);
    auto *govde = sutunlu();
    auto *kpiler = new QWidget;
    auto *kpiSirasi = dpxYatayDuzen(kpiler, 10);
    // One entry per counter, in display order. The titles are UTF-8 char literals, hence fromUtf8
    // below, and the equal stretch gives all five tiles the same width.
    const struct {
        const char *baslik;
        qint64 deger;
        DpxRenk ton;
        Ikon simge;
    } kKpiler[] = {{"Güncellenecek", is.guncelle, DpxRenk::mavi, {0xF044, IkonStili::Dolu}},
                   {"Yeni kart", is.yeni, DpxRenk::yesil, {0xF067, IkonStili::Dolu}},
                   {"Değişmeyen", is.degismedi, DpxRenk::gri, {0xF00C, IkonStili::Dolu}},
                   {"Çakışma", is.cakisma, DpxRenk::amber, {0xF071, IkonStili::Dolu}},
                   {"Hatalı", is.hata, DpxRenk::kirmizi, {0xF00D, IkonStili::Dolu}}};
    for (const auto &kpi : kKpiler) {
        DpxKpi::Ayar ayar;
        ayar.simge = kpi.simge;
        ayar.ton = kpi.ton;
        ayar.baslik = QString::fromUtf8(kpi.baslik);
        ayar.deger = QString::number(kpi.deger);
        ayar.birim = QStringLiteral("satır");
        kpiSirasi->addWidget(new DpxKpi(std::move(ayar)), 1);
    }
    govde->layout()->addWidget(kpiler);
    for (const QString &u : is.uyarilar)
        govde->layout()->addWidget(uyariSatiri(u));
    if (durum != u"taslak") {
        // The bar gets the exact value and only the text is rounded: 41.6 reads "%42", the sign in
        // front as is usual in Turkish.
        govde->layout()->addWidget(new DpxBar(is.yuzde));
        govde->layout()->addWidget(griSatir(QStringLiteral("%") + QString::number(qRound(is.yuzde)) +
                                            QStringLiteral(" · ") + is.mesaj));
    } else {
        // Each consent is asked only where it applies: this one when the values are written as
        // they stand, the next when at least one new card would be opened. The ticks are kept by
        // the controller and so survive a rebuild.
        if (is.kip == u"mutlak") {
            auto *c = new DpxOnayKutusu(
                d->mutlakOnay(),
                QStringLiteral(
                    "Dosya bir indirmeye bağlı değil: stok dahil değerler fark olarak değil, olduğu gibi "
                    "yazılacak."),
                {}, [d](bool v) { d->mutlakOnayAyarla(v); });
            c->setObjectName(QStringLiteral("ak-mutlak"));
            govde->layout()->addWidget(c);
        }
        if (is.yeni > 0) {
            auto *c = new DpxOnayKutusu(
                d->yeniOnay(), QString::number(is.yeni) + QStringLiteral(" yeni stok kartı açılacak."), {},
                [d](bool v) { d->yeniOnayAyarla(v); });
            c->setObjectName(QStringLiteral("ak-yeni"));
            govde->layout()->addWidget(c);
        }
        // The job detail carries no warehouses, so they come from the list, which may not have
        // loaded yet. With none to choose from, the field is left out.
        if (d->liste() && !d->liste()->depolar.isEmpty()) {
            QList<DpxSecenek<qint64>> depolar{{0, QStringLiteral("Varsayılan depo")}};
            for (const IdAd &depo : d->liste()->depolar)
                depolar.append({depo.id, depo.ad});
            auto *secici =
                new DpxSecici<qint64>(d->depo(), depolar, [d](const qint64 &v) { d->depoAyarla(v); });
            secici->setObjectName(QStringLiteral("ak-depo"));
            auto *a = new DpxAlan(QStringLiteral("Stok farkının yazılacağı depo"), false, secici);
            a->setMaximumWidth(320);
            govde->layout()->addWidget(a);
        }
    }
    QList<QWidget *> eylemler;
    // One word serves twice: "duraklat" names the button "ak-duraklat" and is also the command
    // given to the controller's eylem().
    const auto eylemDugmesi = [d](const QString &etiket, const QString &eylem) {
        return dugme(etiket, QStringLiteral("ak-") + eylem, [d, eylem] { d->eylem(eylem); });
    };
    if (durum == u"taslak") {
        auto *uygula = dugme(
            QStringLiteral("Uygula"), QStringLiteral("ak-baslat"),
            d->uygulanabilir() ? std::function<void()>([d] { d->baslat(); }) : std::function<void()>(), true);
        uygula->setEnabled(d->uygulanabilir());
        eylemler << uygula;
        auto *vazgec = eylemDugmesi(QStringLiteral("Vazgeç"), QStringLiteral("sil"));
        eylemler << vazgec;
    }
    // Queued and running jobs can be paused or cancelled; a paused one can be resumed, cancelled
    // or have its failed rows retried; a completed one offers the retry. The report is there for
    // every state but the draft, so a cancelled, failed or unknown state has that button alone.
    if (durum == u"kuyrukta" || durum == u"calisiyor")
        eylemler << eylemDugmesi(QStringLiteral("Duraklat"), QStringLiteral("duraklat"));
    if (durum == u"duraklatildi")
        eylemler << eylemDugmesi(QStringLiteral("Devam et"), QStringLiteral("devam"));
    if (durum == u"kuyrukta" || durum == u"calisiyor" || durum == u"duraklatildi")
        eylemler << eylemDugmesi(QStringLiteral("İptal"), QStringLiteral("iptal"));
    if (durum == u"tamamlandi" || durum == u"duraklatildi")
        eylemler << eylemDugmesi(QStringLiteral("Hatalıları yeniden dene"), QStringLiteral("hatalilar"));
    if (durum != u"taslak")
        eylemler << dugme(
            QStringLiteral("Raporu indir"), QStringLiteral("ak-rapor"), [d] { d->raporIndir(); }, false,
            kIndir);
    auto *eylemSirasi = dugmeSirasi(eylemler);
    // The cast relies on dugmeSirasi giving its row a horizontal box layout; another layout there
    // would make this call undefined.
    static_cast<QHBoxLayout *>(eylemSirasi->layout())->addStretch(1);
    govde->layout()->addWidget(eylemSirasi);
    w->layout()->addWidget(
        kart(kDosya, gorunenAd(is.is.dosyaAdi) + QStringLiteral(" · ") + aktarimDurumEtiketi(durum), govde,
             dugme(QStringLiteral("Liste"), QStringLiteral("ak-liste"),
                   [k] { ekranaGit(*k, QStringLiteral("/depo/aktarim/ice")); })));

    auto *satirGovde = sutunlu();
    if (is.satirlar.isEmpty()) {
        satirGovde->layout()->addWidget(griSatir(QStringLiteral("Uygulanacak değişiklik yok.")));
    } else {
        auto *tablo = new DpxTablo({DpxSutun::sabit(QStringLiteral("Satır"), 70),
                                    DpxSutun::esnek(QStringLiteral("Ürün"), 2),
                                    DpxSutun::sabit(QStringLiteral("Durum"), 110),
                                    DpxSutun::esnek(QStringLiteral("Değişimler / mesaj"), 4)},
                                   760);
        QList<DpxSatir> satirlar;
        for (const AktarimSatiri &s : is.satirlar) {
            QStringList satirMetinleri;
            if (!s.mesaj.isEmpty())
                satirMetinleri << s.mesaj;
            satirMetinleri << s.degisimler;
            // At most four lines per row, the message first: a message with 5 changes shows the
            // message and 3 changes, the last ending in "…". Exactly four lines stay unmarked.
            if (satirMetinleri.size() > 4) {
                satirMetinleri = satirMetinleri.mid(0, 4);
                satirMetinleri.last() += QStringLiteral("…");
            }
            QList<DpxHucreSatiri> hucre;
            for (const QString &m : satirMetinleri)
                hucre.append({DpxParca::metin(m)});
            // The row's state is shown as it came; aktarimDurumEtiketi knows the states of jobs,
            // not those of rows.
            satirlar.append({QString::number(s.sira), s.ad, s.durum, DpxHucre::satirlar(hucre)});
        }
        tablo->satirlariAyarla(satirlar);
        satirGovde->layout()->addWidget(yanKayanTablo(tablo));
    }
    w->layout()->addWidget(kart(kListe, QStringLiteral("Satırlar"), satirGovde));
    return w;
}

// ---- screen ----

DepoAktarimEkrani::DepoAktarimEkrani(Kapsayici &oturum, bool ice, qint64 isId, QWidget *ust)
    : QWidget(ust), ice_(ice), isId_(isId) {
    setObjectName(QStringLiteral("depoAktarimEkrani"));
    auto *dis = dpxDikeyDuzen(this);
    auto *kaydirma = dpxDikeyKaydirma(this);
    auto *sayfa = new QWidget;
    auto *dizi = dpxDikeyDuzen(sayfa, 14, {20, 16, 20, 20});
    Kapsayici *k = &oturum;
    // The button of the page being shown is the primary one: ice false highlights export, true
    // highlights import. A click only changes the route.
    auto *disa = dugme(
        QStringLiteral("Dışa Aktar"), QStringLiteral("ak-disa"),
        [k] { ekranaGit(*k, QStringLiteral("/depo/aktarim")); }, !ice, kIndir);
    auto *iceDugme = dugme(
        QStringLiteral("İçe Aktar"), QStringLiteral("ak-ice"),
        [k] { ekranaGit(*k, QStringLiteral("/depo/aktarim/ice")); }, ice, kYukle);
    dizi->addWidget(new DepoBaslik(oturum, QString(), {disa, iceDugme}));
    // Just one panel is created, so only its controller loads data. isId matters for the import
    // alone.
    if (ice) {
        icePanel_ = new IceAktarPaneli(oturum, isId);
        dizi->addWidget(icePanel_);
    } else {
        disa_ = new DisaAktarPaneli(oturum);
        dizi->addWidget(disa_);
    }
    // Keeps a short page at the top instead of spreading its parts over the height of the window.
    dizi->addStretch(1);
    kaydirma->setWidget(sayfa);
    dis->addWidget(kaydirma);
}

} // namespace tarvix
