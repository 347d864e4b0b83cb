/*
 * Shows a parsed block of cells for checking and hands the accepted drafts back through a
 * coroutine. The correction controls pass the user's choice to durum_, which parses again, and
 * yenile then redraws the window from the result. The preview model reads the drafts straight from
 * that result, so yenile has to follow each parse. The window itself only emits a signal for
 * cancel or accept; the coroutine opens it in a form box, copies the drafts on accept and returns
 * nothing when the user backs out.
 */
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma_penceresi.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace tarvix {

// The preview: rows are made as the view asks for them, so a block of 2,000 rows opens at once.
class TklOnizlemeModeli : public QAbstractTableModel {
public:
    explicit TklOnizlemeModeli(QObject *ust) : QAbstractTableModel(ust) {}
    // Borrows the list without copying it, so the owner must keep it alive while the view reads.
    // The window passes the same address each time, and the reset is what tells the view that the
    // rows behind it changed.
    void kur(const QList<KalemTaslagi> *kalemler) {
        beginResetModel();
        kalemler_ = kalemler;
        endResetModel();
    }
    int rowCount(const QModelIndex &ust = {}) const override {
        // A table has no child rows, so a valid parent gives 0.
        return ust.isValid() || !kalemler_ ? 0 : int(kalemler_->size());
    }
    int columnCount(const QModelIndex &ust = {}) const override { return ust.isValid() ? 0 : 7; }
    QVariant data(const QModelIndex &i, int rol) const override {
        // A parse can shrink the list before kur announces it, so an older index may lie past the
        // end.
        if (!kalemler_ || i.row() >= kalemler_->size())
            return {};
        if (rol == Qt::DisplayRole)
            return TklYapistirmaDurumu::onizlemeHucreleri(kalemler_->at(i.row())).value(i.column());
        if (rol == Qt::TextAlignmentRole) {
            // Quantity, price, discount and VAT align right; name, unit and currency align left.
            const bool sag = i.column() == 1 || i.column() == 3 || i.column() == 5 || i.column() == 6;
            return int((sag ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        return {};
    }
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override {
        if (yon == Qt::Horizontal && rol == Qt::DisplayRole)
            return buyukHarf(TklYapistirmaDurumu::onizlemeBasliklari().value(bolum));
        return {};
    }

private:
    const QList<KalemTaslagi> *kalemler_ = nullptr;
};

namespace {

constexpr int kGenislik = 760;
// Four boxes with three gaps of 8 take 696 of the 712 pixels between the window's side margins. A
// fifth brings them to 872, which needs scrolling.
constexpr int kSutunKutusu = 168;

QList<DpxSecenek<TklYapistirmaAlani>> alanSecenekleri() {
    QList<DpxSecenek<TklYapistirmaAlani>> s;
    for (const TklYapistirmaAlani a : tklYapistirmaAlanlari())
        s.append({a, tklYapistirmaAlaniEtiketi(a)});
    return s;
}

} // namespace

// durum_ parses in its own constructor and the three ilk members copy that first result for
// degisti. Members are initialised in declaration order, so the class must declare durum_ before
// them.
TklYapistirmaPenceresi::TklYapistirmaPenceresi(QString metin, QString varsayilanPara, QWidget *ust)
    : QFrame(ust), durum_(std::move(metin), std::move(varsayilanPara)), ilkBaslikVar_(durum_.y().baslikVar),
      ilkIngilizce_(durum_.y().ingilizce), ilkEslesme_(durum_.y().eslesme) {
    setObjectName(QStringLiteral("tkl-yapistirma-penceresi"));
    setFixedWidth(kGenislik);
    setAutoFillBackground(false);
    auto *dizi = dpxDikeyDuzen(this, 12, {24, 20, 24, 20});

    auto *ust1 = new QHBoxLayout;
    ust1->setSpacing(10);
    ust1->addWidget(new IkonEtiketi(Ikon{0xf1c3}, 18, QColor::fromRgba(Tema::Palet::yesil600), this));
    baslik_ = dpxDuzEtiket({}, this);
    baslik_->setObjectName(QStringLiteral("tk-yapistir-baslik"));
    baslik_->setFont(dpxYazi(16, QFont::Bold));
    ust1->addWidget(baslik_, 1);
    dizi->addLayout(ust1);

    aciklama_ = dpxDuzEtiket({}, this);
    aciklama_->setObjectName(QStringLiteral("tk-yapistir-aciklama"));
    aciklama_->setWordWrap(true);
    aciklama_->setFont(dpxYazi(12));
    aciklama_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    dizi->addWidget(aciklama_);

    auto *secenekler = new QHBoxLayout;
    secenekler->setSpacing(16);
    baslikKutusu_ = new DpxOnayKutusu(false, QStringLiteral("İlk satır başlık"), {}, {}, this);
    baslikKutusu_->setObjectName(QStringLiteral("tk-ilk-satir-baslik"));
    baslikKutusu_->setFixedWidth(200);
    // The callbacks are stored in widgets, so they hold a guarded pointer, which turns null once
    // the window is destroyed, and check it before use.
    QPointer<TklYapistirmaPenceresi> ben = this;
    baslikKutusu_->setDegisti([ben](bool b) {
        if (!ben)
            return;
        ben->durum_._baslikSec(b);
        ben->yenile();
    });
    secenekler->addWidget(baslikKutusu_);
    ondalikSatiri_ = new QWidget(this);
    auto *os = dpxYatayDuzen(ondalikSatiri_, 8);
    os->addWidget(dpxDuzEtiket(QStringLiteral("Ondalık:"), ondalikSatiri_));
    ondalik_ = new DpxMiniSecim<TklOndalik>(
        TklOndalik::tr,
        {{TklOndalik::tr, QStringLiteral("1.000,00")}, {TklOndalik::en, QStringLiteral("1,000.00")}},
        [ben](const TklOndalik &o) {
            if (!ben)
                return;
            ben->durum_._ondalikSec(o);
            ben->yenile();
        },
        ondalikSatiri_);
    ondalik_->setObjectName(QStringLiteral("tk-ondalik"));
    os->addWidget(ondalik_);
    secenekler->addWidget(ondalikSatiri_);
    secenekler->addStretch(1);
    dizi->addLayout(secenekler);

    // The pickers are built once: the text stays the same through all corrections, and the mapping
    // has one entry per column of its widest row.
    const int n = int(durum_.y().eslesme.size());
    serit_ = new QScrollArea(this);
    serit_->setObjectName(QStringLiteral("tk-eslesme-seridi"));
    serit_->setFrameShape(QFrame::NoFrame);
    serit_->setWidgetResizable(false);
    serit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    serit_->setHorizontalScrollBarPolicy(n > 4 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    auto *seritIci = new QWidget;
    auto *sy = dpxYatayDuzen(seritIci, 8);
    for (int j = 0; j < n; ++j) {
        auto *kutu = new QWidget(seritIci);
        kutu->setFixedWidth(kSutunKutusu);
        auto *ky = dpxDikeyDuzen(kutu, 4);
        QLabel *e = dpxDuzEtiket({}, kutu);
        e->setFont(dpxYazi(11, QFont::DemiBold));
        sutunEtiketleri_.append(e);
        ky->addWidget(e);
        auto *s = new DpxSecici<TklYapistirmaAlani>(
            durum_.sutunAlani(j), alanSecenekleri(),
            [ben, j](const TklYapistirmaAlani &a) {
                if (!ben)
                    return;
                // A picker passes a field, not an optional, so a column the user leaves out is
                // stored as atla rather than as an empty entry.
                ben->durum_._esle(j, a);
                ben->yenile();
            },
            kutu);
        s->setObjectName(QStringLiteral("tk-eslesme-%1").arg(j));
        sutunSecicileri_.append(s);
        ky->addWidget(s);
        sy->addWidget(kutu);
    }
    // The scroll area does not resize its content here, so the strip takes its size from its
    // layout first. setWidget then becomes its owner.
    seritIci->adjustSize();
    serit_->setWidget(seritIci);
    // With the vertical bar off, the height has to cover the boxes and the horizontal bar.
    serit_->setFixedHeight(seritIci->sizeHint().height() +
                           serit_->horizontalScrollBar()->sizeHint().height() + 4);
    serit_->setVisible(n > 0);
    dizi->addWidget(serit_);

    model_ = new TklOnizlemeModeli(this);
    onizleme_ = new QTableView(this);
    onizleme_->setObjectName(QStringLiteral("tk-yapistir-onizleme"));
    // Set before the column sizes, because the header has no sections to size until the model
    // reports its seven columns, which it does even without rows.
    onizleme_->setModel(model_);
    onizleme_->verticalHeader()->hide();
    onizleme_->verticalHeader()->setDefaultSectionSize(32);
    onizleme_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    onizleme_->setSelectionMode(QAbstractItemView::NoSelection);
    onizleme_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    onizleme_->setWordWrap(false);
    onizleme_->setTextElideMode(Qt::ElideRight);
    onizleme_->setShowGrid(false);
    QHeaderView *yatay = onizleme_->horizontalHeader();
    yatay->setFont(dpxYazi(11, QFont::Bold));
    yatay->setSectionResizeMode(QHeaderView::Fixed);
    yatay->setSectionResizeMode(0, QHeaderView::Stretch);
    // Entry 0 is not read: the name column stretches over what the other six, 396 pixels together,
    // leave free.
    const int genislikler[]{0, 70, 64, 100, 50, 56, 56};
    for (int c = 1; c < 7; ++c)
        onizleme_->setColumnWidth(c, genislikler[c]);
    dizi->addWidget(onizleme_, 1);

    atlananKutusu_ = new QWidget(this);
    dpxDikeyDuzen(atlananKutusu_);
    dizi->addWidget(atlananKutusu_);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto *vazgec = new DpxDugme({.etiket = QStringLiteral("Vazgeç"),
                                 .eylem =
                                     [ben] {
                                         if (ben)
                                             Q_EMIT ben->vazgecildi();
                                     }},
                                this);
    vazgec->setObjectName(QStringLiteral("tk-yapistir-vazgec"));
    dugmeler->addWidget(vazgec);
    // Label and action depend on the number of drafts, so yenile supplies both.
    ekle_ = new DpxDugme({.simge = Ikon{0x2b}, .birincil = true}, this);
    ekle_->setObjectName(QStringLiteral("tk-yapistir-ekle"));
    dugmeler->addWidget(ekle_);
    dizi->addLayout(dugmeler);
    // Comes last because it writes to the widgets built above.
    yenile();
}

TklYapistirmaPenceresi::~TklYapistirmaPenceresi() = default;

// Sets the controls to what the parser actually used, so automatic decisions show in them as well
// as the user's own.
void TklYapistirmaPenceresi::yenile() {
    const TklYapistirma &y = durum_.y();
    baslik_->setText(durum_.baslik());
    aciklama_->setText(durum_.aciklama());
    baslikKutusu_->setDeger(y.baslikVar);
    ondalikSatiri_->setVisible(durum_.ondalikGoster());
    ondalik_->setDeger(y.ingilizce ? TklOndalik::en : TklOndalik::tr);
    for (int j = 0; j < sutunSecicileri_.size(); ++j) {
        sutunEtiketleri_[j]->setText(durum_.sutunBasligi(j));
        sutunSecicileri_[j]->setDeger(durum_.sutunAlani(j));
    }
    model_->kur(&y.kalemler);
    QLayout *ak = atlananKutusu_->layout();
    // The earlier warning is removed first, or each refresh would add another below it.
    dpxDuzeniBosalt(ak);
    const QString atlanan = durum_.atlananMetni();
    if (!atlanan.isEmpty()) {
        auto *u = new TklUyari({.mesaj = atlanan, .simge = Ikon{0xf071}}, atlananKutusu_);
        u->setObjectName(QStringLiteral("tk-yapistir-atlanan"));
        ak->addWidget(u);
    }
    atlananKutusu_->setVisible(!atlanan.isEmpty());
    ekle_->setEtiket(durum_.ekleEtiketi());
    QPointer<TklYapistirmaPenceresi> ben = this;
    // With no drafts the button loses its action as well as being disabled.
    if (y.kalemler.isEmpty())
        ekle_->setEylem({});
    else
        ekle_->setEylem([ben] {
            if (ben)
                Q_EMIT ben->onaylandi();
        });
    ekle_->setEnabled(!y.kalemler.isEmpty());
}

// Compares the current parse with the first one instead of recording clicks, so corrections that
// end in the same header, notation and mapping do not count as a change.
bool TklYapistirmaPenceresi::degisti() const {
    const TklYapistirma &y = durum_.y();
    return y.baslikVar != ilkBaslikVar_ || y.ingilizce != ilkIngilizce_ || y.eslesme != ilkEslesme_;
}

// Follows the surrounding window's height less 48, kept within 360 to 680: a height of 600 gives
// 552, 900 gives 680 and 300 gives 360. As a top-level window it would be measuring itself, so it
// uses 680 instead.
QSize TklYapistirmaPenceresi::sizeHint() const {
    const QWidget *pencere = window();
    const int yukseklik = pencere && pencere != this ? pencere->height() - 48 : 680;
    return {kGenislik, std::clamp(yukseklik, 360, 680)};
}

QCoro::Task<std::optional<QList<KalemTaslagi>>> tklYapistirmaPenceresi(QWidget *baglam, QString metin,
                                                                       QString varsayilanPara) {
    auto *p = new TklYapistirmaPenceresi(std::move(metin), std::move(varsayilanPara));
    p->setStyleSheet(QStringLiteral("#tkl-yapistirma-penceresi { background: %1; border-radius: 16px; }")
                         .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    p->setAttribute(Qt::WA_StyledBackground);
    // Same bounds as sizeHint, but taken from the caller's window, since p has no parent yet.
    const int yukseklik = baglam && baglam->window() ? baglam->window()->height() - 48 : 680;
    p->setFixedHeight(std::clamp(yukseklik, 360, 680));
    QPointer<TklYapistirmaPenceresi> pp = p;
    QObject::connect(p, &TklYapistirmaPenceresi::vazgecildi, p, [pp] {
        if (pp)
            formKutusuKapatIste(pp);
    });
    // The drafts are taken before the window closes, while it still lives.
    auto sonuc = std::make_shared<std::optional<QList<KalemTaslagi>>>();
    // Serves both the accept signal and the form box's save action. The result is shared, so the
    // copies of this lambda and the waiting coroutine use one object whichever of them goes first.
    const auto onayla = [pp, sonuc] {
        if (!pp || pp->durum().y().kalemler.isEmpty())
            return;
        *sonuc = pp->durum().y().kalemler;
        dpxDiyalogKapat(pp, true);
    };
    QObject::connect(p, &TklYapistirmaPenceresi::onaylandi, p, onayla);
    FormKutusuAyari ayar{.kirli = [pp] { return pp && pp->degisti(); }, .kaydet = onayla};
    const QVariant cevap = co_await formKutusuAc(baglam, p, std::move(ayar));
    // A missing or false answer means the window was closed without accepting.
    if (!cevap.isValid() || !cevap.toBool())
        co_return std::nullopt;
    co_return *sonuc;
}

} // namespace tarvix
