/*
 * Shows the controller's desi prices as a grid and sends what is typed back to it. The model
 * copies the row and column lists on each yenile(), but reads prices and pending edits from the
 * controller whenever a cell is asked for. The delegate opens a line field over one cell, and each
 * keystroke goes through setData() to the controller, which keeps the edit. The view sets column
 * widths after every model reset and passes header and delete clicks to the two callbacks. The
 * controller is held by reference and has to outlive the model.
 */
#include "app/ekranlar/kargo/kargo_yonetim_tablosu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/dpx_yazi.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tarvix {

namespace {

// Used both as the fixed row height and in sizeHint(); the two must agree, or the last rows are
// cut off or a gap is left below them.
constexpr int kSatir = 36;
constexpr int kDesiGenislik = 76;
constexpr int kHucreGenislik = 120;
constexpr int kSilGenislik = 44;
constexpr Ikon kKilit{0xf023};
constexpr Ikon kSil{0xf2ed, IkonStili::Cizgi};

// The kit's painter for reading, a line field for typing: every keystroke reaches the controller,
// so the pending count follows the field.
class KyHucreCizici : public DpxHucreCizici {
public:
    explicit KyHucreCizici(KyTabloModeli *model, QObject *ust) : DpxHucreCizici(ust), model_(model) {}

    // Opens the field for one cell; the view fills it afterwards through setEditorData().
    QWidget *createEditor(QWidget *ust, const QStyleOptionViewItem &, const QModelIndex &i) const override {
        auto *alan = new QLineEdit(ust);
        alan->setObjectName(QStringLiteral("ky-hucre-alani"));
        alan->setFrame(false);
        alan->setFont(dpxYazi(12.8));
        alan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Lets through digits, dots and commas in any order, and an empty field. Text such as
        // "1.,2" can therefore be typed; kyFiyatOku decides at drawing time whether it is a price.
        alan->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), alan));
        alan->setStyleSheet(
            QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 0 6px; }")
                .arg(Tema::stilRengi(Tema::birincil)));
        // The lambda outlives this call, and a plain index must not be kept that long. A
        // persistent one turns invalid when the model is reset, so a late keystroke is dropped
        // instead of landing in another cell.
        const QPersistentModelIndex yer(i);
        KyTabloModeli *model = model_;
        // textEdited fires for the user's typing only, not for setText(), so filling the field in
        // setEditorData() does not come back as an edit.
        connect(alan, &QLineEdit::textEdited, alan, [model, yer](const QString &metin) {
            if (yer.isValid())
                model->setData(yer, metin, Qt::EditRole);
        });
        return alan;
    }
    void setEditorData(QWidget *editor, const QModelIndex &i) const override {
        // Also called whenever the pending edits are drawn again: the text being typed stays as
        // it is, caret and all.
        auto *alan = static_cast<QLineEdit *>(editor);
        // After a keystroke the model's EditRole gives back the pending text, which equals the
        // field's, so the call returns early. Without that, selectAll() would run while typing and
        // the next key would replace the whole text.
        const QString metin = i.data(Qt::EditRole).toString();
        if (alan->property("dolu").toBool() && alan->text() == metin)
            return;
        alan->setProperty("dolu", true);
        alan->setText(metin);
        alan->selectAll();
    }
    // Runs when the view commits the field. The text goes over even if nothing was typed, in which
    // case it is the value the field was filled with.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &i) const override {
        model->setData(i, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
    }
    // Alignment comes from the model's TextAlignmentRole, set on a copy because the option passed
    // in is const.
    void paint(QPainter *ressam, const QStyleOptionViewItem &secenek, const QModelIndex &i) const override {
        QStyleOptionViewItem s = secenek;
        s.displayAlignment = Qt::Alignment(i.data(Qt::TextAlignmentRole).toInt());
        DpxHucreCizici::paint(ressam, s, i);
    }
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &s,
                              const QModelIndex &) const override {
        // Leaves 4 pixels free on each side: a 120 by 36 cell gets a 112 by 28 field.
        editor->setGeometry(s.rect.adjusted(4, 4, -4, -4));
    }

private:
    KyTabloModeli *model_;
};

} // namespace

KyTabloModeli::KyTabloModeli(KargoYonetimDenetleyici &d, QObject *ust) : QAbstractTableModel(ust), d_(d) {
    yenile();
}

// Codes, titles and write mode change together inside one reset. yazabilir_ is a copy, so the
// column count cannot shift between resets even if the controller's answer does.
void KyTabloModeli::yenile() {
    beginResetModel();
    satirlar_ = d_.satirlar();
    kodlar_.clear();
    basliklar_.clear();
    yazabilir_ = d_.yazabilir();
    // Without a table there are no carrier columns, and data() returns nothing until one is there.
    if (d_.tablo())
        for (const KySutun &s : d_.tablo()->gorunenler()) {
            kodlar_ << s.kod;
            // The whole sum is one title: a carrier "X" with sitede set reads "X", a line break,
            // then "Sitede  ▾" in write mode. The view measures those lines one by one.
            basliklar_ << s.ad + (s.sitede ? QStringLiteral("\nSitede") : QString()) +
                              (yazabilir_ ? QStringLiteral("  ▾") : QString());
        }
    endResetModel();
}

// Covers the carrier columns only: with three carriers, columns 1 to 3, leaving out the desi and
// the delete mark. No reset is sent, so an open field stays open. The check avoids building
// indexes for an empty grid.
void KyTabloModeli::bekleyenleriCiz() {
    if (rowCount() > 0 && !kodlar_.isEmpty())
        Q_EMIT dataChanged(index(0, 1), index(rowCount() - 1, int(kodlar_.size())),
                           {DpxTabloModeli::HucreRolu});
}

int KyTabloModeli::rowCount(const QModelIndex &ust) const {
    return ust.isValid() ? 0 : int(satirlar_.size());
}

// Eight carriers give 9 columns when reading and 10 when writing.
int KyTabloModeli::columnCount(const QModelIndex &ust) const {
    return ust.isValid() ? 0 : 1 + int(kodlar_.size()) + (yazabilir_ ? 1 : 0);
}

// Section 1 is kodlar_[0]. The empty result for the desi and delete columns is how the other
// methods tell that a column holds no price.
QString KyTabloModeli::sutunKodu(int sutun) const {
    return sutun >= 1 && sutun <= kodlar_.size() ? kodlar_.at(sutun - 1) : QString();
}

int KyTabloModeli::desi(int satir) const {
    return satir >= 0 && satir < satirlar_.size() ? satirlar_.at(satir) : 0;
}

bool KyTabloModeli::silmeSutunu(int sutun) const {
    return yazabilir_ && sutun == 1 + kodlar_.size();
}

// Answers by role, the drawn cell last. A pending edit goes before the server's value, in the
// field as well as in the cell.
QVariant KyTabloModeli::data(const QModelIndex &i, int rol) const {
    if (!i.isValid() || !d_.tablo())
        return {};
    const int desi = satirlar_.value(i.row());
    const QString kod = sutunKodu(i.column());
    if (rol == Qt::EditRole) {
        if (kod.isEmpty())
            return {};
        const std::optional<QString> b = d_.bekleyen(kyHucreAnahtari(kod, desi));
        return b ? *b : kySunucuDegeri(d_.tablo()->hucre(kod, desi));
    }
    if (rol == Qt::TextAlignmentRole)
        return int((kod.isEmpty() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    if (rol == Qt::ToolTipRole) {
        if (silmeSutunu(i.column()))
            return QStringLiteral("Satırı sil");
        if (kod.isEmpty())
            return {};
        // The pending text's tooltip wins over the lock's, so a locked cell being edited tells
        // what will be saved.
        if (const std::optional<QString> b =
                yazabilir_ ? d_.bekleyen(kyHucreAnahtari(kod, desi)) : std::nullopt)
            return QStringLiteral("Yazılan: %1 · kaydedilecek: %2").arg(*b, kyKaydedilecek(*b));
        if (const auto h = d_.tablo()->hucre(kod, desi); h && h->kilitli)
            return QStringLiteral("Elle girildi: Geliver çekimi ezmez");
        return {};
    }
    // DisplayRole gets nothing; the cell's content travels as a DpxHucre under the kit's own role.
    if (rol != DpxTabloModeli::HucreRolu)
        return {};
    if (i.column() == 0)
        return QVariant::fromValue(DpxHucre::metin(QString::number(desi), {.agirlik = QFont::Bold}));
    if (silmeSutunu(i.column()))
        return QVariant::fromValue(
            DpxHucre::parca(DpxParca::simge(kSil, QColor::fromRgba(Tema::Palet::kirmizi600), 12)));
    const std::optional<KyHucre> h = d_.tablo()->hucre(kod, desi);
    // An optional keeps "no edit" apart from "edited to empty": a cleared field still takes the
    // pending branch below. In read mode pending edits are left out of the drawing.
    const std::optional<QString> b = yazabilir_ ? d_.bekleyen(kyHucreAnahtari(kod, desi)) : std::nullopt;
    QString metin = b ? *b : kySunucuDegeri(h);
    if (metin.isEmpty() && !yazabilir_)
        metin = QStringLiteral("—");
    DpxYaziStili stil;
    if (b) {
        // A typed price reads as what "Kaydet" will store, so "12.50" shows its 1.250,00 ₺ before
        // it goes; one that may mean the decimals is amber, one that cannot be saved red.
        metin = kyKaydedilecek(*b);
        stil.agirlik = QFont::Bold;
        stil.renk = QColor::fromRgba(!kyFiyatOku(*b)      ? Tema::hata
                                     : kyNoktaliKurus(*b) ? Tema::Palet::amber600
                                                          : Tema::birincil);
    } else if (metin.isEmpty() || metin == u"—") {
        stil.renk = QColor::fromRgba(Tema::Palet::gri300);
        metin = QStringLiteral("—");
    }
    DpxHucreSatiri satir{DpxParca::metin(metin, stil)};
    // The lock follows the price in the same line, also while an edit is pending.
    if (h && h->kilitli)
        satir << DpxParca::simge(kKilit, QColor::fromRgba(Tema::Palet::amber600), 10);
    return QVariant::fromValue(DpxHucre::satirlar({satir}));
}

// Nothing is stored here: the controller takes the text under carrier code and desi. No
// dataChanged is emitted either; bekleyenleriCiz() is what has the cells drawn again.
bool KyTabloModeli::setData(const QModelIndex &i, const QVariant &deger, int rol) {
    const QString kod = sutunKodu(i.column());
    if (rol != Qt::EditRole || kod.isEmpty() || !yazabilir_)
        return false;
    d_.hucreYazildi(kod, satirlar_.value(i.row()), deger.toString());
    return true;
}

// The desi and delete columns stay enabled but can be neither selected nor edited, so no field
// opens on them.
Qt::ItemFlags KyTabloModeli::flags(const QModelIndex &i) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (yazabilir_ && !sutunKodu(i.column()).isEmpty())
        f |= Qt::ItemIsEditable | Qt::ItemIsSelectable;
    return f;
}

QVariant KyTabloModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal)
        return {};
    if (rol == Qt::DisplayRole) {
        if (bolum == 0)
            return QStringLiteral("Desi");
        if (bolum >= 1 && bolum <= basliklar_.size())
            return basliklar_.at(bolum - 1);
        return QString();
    }
    if (rol == Qt::ToolTipRole && !sutunKodu(bolum).isEmpty() && yazabilir_)
        return QStringLiteral("Kargo işlemleri");
    if (rol == Qt::TextAlignmentRole)
        return int(bolum == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// The model and the delegate are children of the view and go with it. geri is taken by value and
// moved in; either callback may be empty.
KyFiyatTablosu::KyFiyatTablosu(KargoYonetimDenetleyici &d, Geri geri, QWidget *ust)
    : QTableView(ust), model_(new KyTabloModeli(d, this)), geri_(std::move(geri)) {
    setObjectName(QStringLiteral("ky-tablo"));
    setModel(model_);
    setItemDelegate(new KyHucreCizici(model_, this));
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged opens the field as soon as a cell becomes current, so moving through the grid
    // moves from field to field.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::EditKeyPressed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // As tall as its rows: the page scrolls, the grid only sideways.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kSatir);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(kHucreGenislik);
    horizontalHeader()->setMinimumHeight(44);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setFont(dpxYazi(11.5, QFont::DemiBold));
    setStyleSheet(QStringLiteral("QTableView { background: %1; selection-background-color: %2; }"
                                 "QTableView::item { border-bottom: 1px solid %3; }"
                                 "QHeaderView::section { background: %4; color: %5; border: none;"
                                 " border-bottom: 1px solid %3; padding: 2px 8px; }")
                      .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::mavi50),
                           Tema::stilRengi(Tema::tabloSatirCizgisi), Tema::stilRengi(Tema::Palet::gri50),
                           Tema::stilRengi(Tema::Palet::gri700)));
    // Run once now and after each reset, since a reset may change the number of columns and their
    // titles. It is connected after setModel(), so the view handles the reset first.
    const auto genislikler = [this] {
        horizontalHeader()->resizeSection(0, kDesiGenislik);
        const QFontMetrics olcu(horizontalHeader()->font());
        for (int c = 1; c < model_->columnCount(); ++c) {
            // A carrier's column is as wide as its widest title line plus 28, but at least 120: a
            // 100 pixel line gives 128, an 80 pixel one stays at 120.
            int w = model_->silmeSutunu(c) ? kSilGenislik : kHucreGenislik;
            if (!model_->silmeSutunu(c))
                for (const QString &s :
                     model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().split(u'\n'))
                    w = std::max(w, olcu.horizontalAdvance(s) + 28);
            horizontalHeader()->resizeSection(c, w);
        }
        // The widths feed sizeHint(), so the surrounding layout has to ask for it again.
        updateGeometry();
    };
    connect(model_, &QAbstractItemModel::modelReset, this, genislikler);
    genislikler();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int bolum) {
        const QString kod = model_->sutunKodu(bolum);
        // Row 0 stands for the whole column here, as flags() depends on the column and write mode
        // only. With no rows the index is invalid and no menu opens.
        if (kod.isEmpty() || !geri_.menu ||
            !model_->flags(model_->index(0, bolum)).testFlag(Qt::ItemIsEditable))
            return;
        // The viewport position takes sideways scrolling into account, so the menu opens under the
        // left edge of the section as seen.
        const int x = horizontalHeader()->sectionViewportPosition(bolum);
        geri_.menu(kod, horizontalHeader()->mapToGlobal(QPoint(x, horizontalHeader()->height())));
    });
    // The callback gets the desi value, not the row number, so it does not depend on row order.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (model_->silmeSutunu(i.column()) && geri_.satirSil)
            geri_.satirSil(model_->desi(i.row()));
    });
}

// Ten rows under a 44 pixel header give 44 + 360 + 2 = 406. If the columns are wider than the view
// is now, 14 more are added for the sideways scroll bar, making 420.
QSize KyFiyatTablosu::sizeHint() const {
    int w = 2;
    for (int c = 0; c < model_->columnCount(); ++c)
        w += horizontalHeader()->sectionSize(c);
    return {w, horizontalHeader()->height() + model_->rowCount() * kSatir + 2 + (w > width() ? 14 : 0)};
}

} // namespace tarvix
