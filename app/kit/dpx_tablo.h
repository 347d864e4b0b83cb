#pragma once

#include "app/kit/dpx_tablo_modeli.h"

#include <QAbstractItemView>
#include <QPointer>

class QTimer;

#include <memory>
#include <utility>
#include <vector>

namespace tarvix {

class DpxHucreCizici;
class DpxMetinOnbellegi;

// The kit's table: an upper-cased header row, data rows that light up under the mouse, an
// optional bold footer row. It is as wide as it is offered, but never narrower than its minimum
// width: then it keeps that width and scrolls sideways. By default it is as tall as its rows and
// leaves vertical scrolling to the page; a long list can let it scroll itself. A long table the
// page scrolls measures the rows from its top to a screen below the part the page shows, the
// rest as the page brings them near (rows above that part are always measured, so what is on
// view never moves as heights settle).
//
// The row actions' column (a last column without a caption and of a fixed width) stays at the
// right edge of the view while the rows scroll sideways, over the row's own background and a soft
// shadow, so a row's buttons never lie behind the scroll. A fixed column is never narrower than
// the longest word of its caption: a caption is never cut ("FATU…"). A shared right-aligned column
// (figures, amounts) is never narrower than its widest cell of listed rows: a figure is never cut
// ("81.3…"); the table widens, or scrolls sideways, instead.
//
// One view over a model, cells drawn by a delegate: tables of many thousand rows stay fast.
class DpxTablo : public QAbstractItemView {
    Q_OBJECT
public:
    explicit DpxTablo(QList<DpxSutun> sutunlar = {}, qreal enAzGenislik = 0, QWidget *ust = nullptr);
    ~DpxTablo() override;

    void sutunlariAyarla(QList<DpxSutun> sutunlar);
    const QList<DpxSutun> &sutunlar() const;
    // One column's least width (DpxSutun::enAz) changed in place: the columns are laid out
    // again, the rows and the row under the pointer stay.
    void sutunEnAziAyarla(int sutun, qreal enAz);
    void satirlariAyarla(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt = std::nullopt,
                         QList<double> opakliklar = {});
    // The rows of a list read again: when they are as many as shown (the same records, some
    // cells changed) they are replaced in place, so the row under the mouse, its pointed part and
    // the current row stay and nothing is laid out anew but the heights; otherwise as
    // satirlariAyarla.
    void satirlariYenile(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt = std::nullopt,
                         QList<double> opakliklar = {});
    // The rows of a long list read again: when they are as many as shown they are made anew by
    // the new kurucu in place, as satirlariYenile; otherwise as satirKurucuAyarla.
    void satirKurucuYenile(int adet, DpxSatirKurucu kurucu, std::optional<DpxSatir> alt = std::nullopt,
                           QList<double> opakliklar = {});
    // A long list: adet rows whose cells kurucu makes when a row is first shown. Rows not shown
    // yet count at the height of the first rows; a row is measured when it comes into view (of
    // the table that scrolls itself, or of the page that scrolls it), and the row at the top of
    // the view keeps its place as the heights settle.
    void satirKurucuAyarla(int adet, DpxSatirKurucu kurucu, std::optional<DpxSatir> alt = std::nullopt,
                           QList<double> opakliklar = {});
    // A background of their own for some rows (a selected row's tint): one colour per row, an
    // invalid one for none. It shows under the mouse too, and stays until set again.
    void satirZeminleriAyarla(QList<QColor> zeminler);
    DpxTabloModeli *tabloModeli() const { return model_; }
    // A background of its own under the rows, the colour of what it lies on (a card's white), or
    // none (an invalid colour, the default): it shows what lies beneath. With one, a change of its
    // rows paints the table alone, not the card and the page beneath it as well.
    void zeminAyarla(const QColor &zemin);

    void enAzGenislikAyarla(qreal enAzGenislik);
    qreal enAzGenislik() const { return enAzGenislik_; }
    // Off (the default): as tall as all rows. On: fills the height it is given and scrolls.
    void kendiKaydirirAyarla(bool kaydirir);
    bool kendiKaydirir() const { return kendiKaydirir_; }
    // On: every data row is as tall as the first, which alone is measured (the footer is measured
    // on its own). For rows of one shape whose heights cannot differ: texts on one line each and
    // the same pieces in every row. A kurucu's rows are then made only when drawn, even in a table
    // as tall as all its rows, which otherwise makes every one of them to measure it.
    void tekBoyAyarla(bool tekBoy);
    bool tekBoy() const { return tekBoy_; }
    // A table as tall as its rows that keeps its height while they change under one key (the
    // pages of one list turned): rows lower than the last page's leave room under them, so the
    // pager under the table stays where the pointer left it and the page around it is neither laid
    // out nor painted again; rows that need more make it taller. Another key, or another width,
    // starts from the rows' own height; an empty key (the default): always as tall as the rows.
    void yukseklikKorumasiAyarla(const QString &anahtar);
    // True while a table as tall as its rows keeps the height it had because the pointer's own
    // click on one of its rows (a row's button that removes or changes the row) changed them and
    // the pointer is still over the table: the rows' own height comes once the pointer has left
    // it, whatever the key. Rows that come any other way (a first fill, a page, a filter, a
    // reload) take their height at once.
    bool yukseklikBekliyor() const;

    // The width a cell needs in this table for every piece of its widest line whole, inner space
    // included: what a fixed column's least width (DpxSutun::verirEnAz) is measured with.
    qreal hucreGenisligi(const DpxHucre &hucre) const;
    // The width the rows are laid out in: the offered width, or the minimum when that is more.
    int icerikGenisligi() const { return icerikGenisligi_; }
    bool yanaKayar() const;
    int baslikYuksekligi() const { return baslikYuksekligi_; }
    int satirYuksekligi(int satir) const;
    int toplamYukseklik() const; // header and all rows
    // Left edges and widths of the columns within the content width (row ends included).
    QList<QRectF> sutunAlanlari() const;
    // The row actions' column that stays in view when the rows scroll sideways, or -1.
    int sagdaKalanSutun() const;
    // Where that column stands in the view now (viewport coordinates, x and width only); empty
    // when there is none.
    QRectF sagdaKalanAlan() const;
    // The data row under the mouse, or -1.
    int uzerindekiSatir() const { return uzerindekiSatir_; }
    // Long tables measure their rows a little at a time, visible rows first; until every row is
    // measured the others count at an estimated height. Rows made by a kurucu are measured only
    // as they come into view: nothing goes on in the background for them.
    bool olcumSuruyor() const { return olculmemis_ > 0 && !model_->kurulanSatirlar(); }

    // Up to this many rows are measured at once; longer tables in the background. A table that
    // scrolls itself measures a kurucu's rows only as they come into view, however few.
    static constexpr int kHemenOlculen = 2000;

    QRect visualRect(const QModelIndex &indeks) const override;
    void scrollTo(const QModelIndex &indeks, ScrollHint ipucu = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &nokta) const override;
    void doItemsLayout() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kSatirUcu = 4; // space at both ends of every row

Q_SIGNALS:
    // A click on a data row outside its cells' controls (a list that opens the row's detail).
    void satirTiklandi(int satir);

protected:
    QModelIndex moveCursor(CursorAction eylem, Qt::KeyboardModifiers degistiriciler) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &indeks) const override;
    void setSelection(const QRect &alan, QItemSelectionModel::SelectionFlags bayraklar) override;
    QRegion visualRegionForSelection(const QItemSelection &secim) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void mouseDoubleClickEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    bool viewportEvent(QEvent *olay) override;

private:
    struct Konum {
        int satir = -1;
        int sutun = -1;
        int parca = -1;
        friend bool operator==(const Konum &, const Konum &) = default;
    };

    void yerlesimiHesapla();
    void sutunlariHesapla();
    // The room of the fixed columns that give it (DpxSutun::verirEnAz) to the shared columns whose
    // cells it would show whole, each of them taking its shortfall's part.
    void payVerenleriUygula(std::vector<qreal> &genislik, const std::vector<char> &esnek);
    // The widest cell of each shared right-aligned column (its figures, the footer's total among
    // them), taken when the rows changed: such a column's least width, so a figure is never cut.
    void rakamlariOlc();
    void baslikOlculeriniDenetle(); // the captions' least widths again when the captions changed
    // Forgets the heights of all rows (or, with yalnizSaranlar, only those of rows with wrapping text) and
    // measures what is needed now.
    void yukseklikleriSifirla(bool yalnizSaranlar);
    void tekBoyOlc();          // the first row and the footer measured, the other rows as the first
    bool satiriOlc(int satir); // true when its height changed
    void gorunenleriOlc();     // the rows in view and a screen around them
    // The part of the rows the page shows, in content coordinates below the header (a table that
    // does not scroll itself): first and last y, the last before the first when none shows.
    std::pair<int, int> sayfadaGorunen() const;
    // While rows are left to measure in a table the page scrolls, it follows itself and every
    // widget up to its window: a move or resize of any of them can bring rows into view.
    void atalariIzle();
    void sonlariKur();  // running bottoms from heights and the estimate
    void olcumDilimi(); // one slice of background measuring
    int gorunenIlkSatir() const;
    void yuksekligiUygula();
    // The pointer over the table itself, not over a window above it.
    bool imlecTabloda() const;
    void tutusuBirak();                            // the pointer has left: the held height goes
    int satirBul(int icerikY) const;               // row at a y of the content, or -1
    QRectF hucreAlani(int satir, int sutun) const; // in viewport coordinates
    int satirUstu(int satir) const;                // top of the row in viewport coordinates
    Konum konumBul(const QPoint &nokta) const;
    void uzerindekiniAyarla(const Konum &konum);
    void imleciYokla(); // the row and part under the pointer now, from where it stands
    // After rows were replaced in place: heights measured again, the pointed part found again.
    void yerindeYenilendi();
    void satiriYenile(int satir);
    void baslikCiz(QPainter &ressam, const QRect &alan);
    QString baslikIpucu(int x) const; // the caption under x when it is drawn cut, else empty
    int sutunSolu(int sutun) const;   // the column's left edge in viewport coordinates
    // The row actions' column drawn over the others while the rows scroll sideways: its
    // background, the shadow on its left, and (for a row) its cell.
    void sagdakiniCiz(QPainter &ressam, const QRect &alan, int ust, int yukseklik, const QColor &zemin);

    DpxTabloModeli *model_;
    DpxHucreCizici *cizici_;
    qreal enAzGenislik_ = 0;
    bool kendiKaydirir_ = false;
    bool tekBoy_ = false;
    int icerikGenisligi_ = 0;
    int baslikYuksekligi_ = 0;
    std::vector<int> sutunX_; // column edges, size columns + 1, from the content's left
    // The widest cell of each shared column, taken when the rows changed and a fixed column gives
    // its room (see payVerenleriUygula); 0 for the others.
    std::vector<qreal> esnekDogal_;
    std::vector<qreal> rakamEnAzlari_; // see rakamlariOlc; 0 for the other columns
    std::vector<int> yukseklik_;       // per row; -1 not measured yet
    std::vector<char> sarar_;          // per measured row: has wrapping text (its height follows the widths)
    std::vector<int> satirSonu_;       // running bottom of each row below the header
    int olculmemis_ = 0;
    int tahmin_ = 0;   // height counted for rows not measured yet
    int siradaki_ = 0; // where the background measuring goes on
    QTimer *olcumZamanlayici_;
    std::vector<QPointer<QWidget>> izlenen_; // see atalariIzle
    int uzerindekiSatir_ = -1;
    Konum uzerindeki_;
    // Rows replaced in place under a pointer that has not moved since: the page around may still
    // be settling (parts of it rebuilt from the same read), so each paint finds the row under the
    // pointer again until the mouse moves over the table or leaves it.
    bool imleciYokla_ = false;
    Konum basilan_;
    int basilanSatir_ = -1;         // the data row a click outside the controls began on
    bool yukseklikGecersiz_ = true; // the rows changed since the heights were taken
    QString korumaAnahtari_;        // see yukseklikKorumasiAyarla
    int korunanYukseklik_ = 0;
    int korunanGenislik_ = -1;   // the content width the kept height was taken at
    int uygulananGenislik_ = -1; // the content width the height now applied was taken at
    QTimer *imlecZamanlayici_;   // while a height waits for the pointer to leave (imlecTabloda)
    // Armed by a click on a row's control, until the pointer leaves the table: only such a change
    // keeps the height the rows had (see yukseklikBekliyor).
    bool tiklamaTutar_ = false;
    // The captions' least widths and the header's lines at the columns' edges, kept for the captions
    // and edges they were worked out for: every reset of the rows (a page turned) lays the table out
    // again, and measuring each caption's words each time was a good part of that.
    QStringList baslikKaynagi_;
    std::vector<qreal> baslikEnAzlari_;
    std::vector<int> baslikSutunX_;
    int baslikSatiri_ = 1;
    // The captions measured, shortened and shaped once: every paint of the rows paints the header too.
    std::unique_ptr<DpxMetinOnbellegi> baslikMetinleri_;
};

} // namespace tarvix
