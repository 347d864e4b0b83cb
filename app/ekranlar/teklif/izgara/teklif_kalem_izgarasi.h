#pragma once

// The quote's line grid: one painted widget (rows of 40 px under a header of 34, at most 12 rows
// shown and the rest scrolled inside, sideways under 1576 px), its cells drawn by the kit's cell
// painter, never a widget per cell. A cell is selected with the keyboard or the mouse, opened in
// place, and committed as a change the editor's controller sends; the grid never writes the
// document itself and redraws when the controller notifies. Lines move by dragging their handle.

#include "app/ekranlar/teklif/izgara/tkl_sutun.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

class QLineEdit;
class QMenu;

namespace tarvix {

class DpxHucreCizici;
class TeklifEditorDenetcisi;
class TklGorselKaynagi;
class TklHucreNotu;
struct TklYapistirmaSorulari;

class TeklifKalemIzgarasi : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TeklifKalemIzgarasi(TeklifEditorDenetcisi *denetci, bool saltOkunur = false,
                                 QWidget *ust = nullptr);
    ~TeklifKalemIzgarasi() override;

    // The selection and the editing state.
    std::optional<qint64> seciliKalemId() const { return seciliKalemId_; }
    bool taslakSatirda() const { return taslakSatirda_; }
    TklSutun seciliSutun() const { return seciliSutun_; }
    bool duzenleniyor() const { return duzenleniyor_; }
    std::optional<qint64> duzenlenenKalemId() const { return duzenlenenKalemId_; }
    TklSutun duzenlenenSutun() const { return duzenlenenSutun_; }
    // The notice line under the grid, plain text.
    const QString &uyari() const { return uyari_; }
    // The note at the open cell while its value stands refused; hidden otherwise.
    const TklHucreNotu *hucreNotu() const { return not_; }
    QLineEdit *girdi() const { return girdi_; }
    int genislik() const;

    QList<TeklifKalem> _kalemler() const;
    int _satir() const;
    bool _taslakSecili() const;
    bool _kilitli() const;
    bool _duzenlenebilir(int satir, TklSutun s) const;
    QString _varsayilanPara() const;
    std::optional<TeklifSatirHesap> _hesap(int satir) const;

    void _sec(int satir, TklSutun s);
    void _gorunurYap();
    void _guncelle(const TeklifKalem &kalem, const std::optional<Json> &govde);
    struct Kaydet {
        bool gecersizseIptal = false;
        bool odakIzgaraya = true;
        std::optional<TklHucre> sonra{};
    };
    bool _kaydet(Kaydet ayar);
    bool _kaydet() { return _kaydet(Kaydet{}); }
    void _baslat(std::optional<QString> ilkMetin = std::nullopt);
    void _iptal();
    void _girdideYapistir();
    std::optional<TklHucre> _tabHedefi(bool geri) const;
    std::optional<TklHucre> _enterHedefi(bool geri) const;
    // The options of the selected cell in a menu under it; the choice is applied when made.
    QMenu *_secimMenusu(const QString &mevcut);
    // Pasting (tkl_izgara_yapistirma.cpp): several cells through the paste window and one bulk
    // add, one value onto a line's cell as if typed.
    QCoro::Task<> yapistir(QString metin);
    QCoro::Task<> _panodanYapistir();
    // The tool row's "Excel'den yapıştır": the clipboard always the bulk way.
    QCoro::Task<> araclaYapistir();
    // Deleting with its confirmation (the delete cell, Ctrl+Delete) and the header panel's new
    // line (tkl_izgara_silme.cpp).
    QCoro::Task<> _satirSil(TeklifKalem kalem);
    void yeniSatir();
    // The catalogue picker (Insert, the tool row's button); each pick is one new line, and the
    // grid takes the focus back when the picker closes.
    QCoro::Task<> katalogAc();
    // Line pictures (tkl_izgara_gorsel.cpp): the cell's click, a dropped or chosen file, and the
    // right click's remove or back to the automatic picture.
    void gorselKaynagiAyarla(TklGorselKaynagi *kaynak);
    TklGorselKaynagi *gorselKaynagi() const;
    qint64 birakmaKalemi() const { return birakmaKalemi_; }
    QCoro::Task<> _gorselSec(TeklifKalem kalem);
    QCoro::Task<> _gorselYukle(TeklifKalem kalem, QString dosya);
    QCoro::Task<> _gorselSagTik(TeklifKalem kalem, bool gorselVar);
    bool _gorselHucresiVar(const TeklifKalem &kalem) const;
    QCoro::Task<std::optional<double>> _ondalikSor(QString metin, std::pair<double, double> yorumlar);
    std::shared_ptr<TklYapistirmaSorulari> yapistirmaSorulari();
    void yapistirmaSorulariAyarla(TklYapistirmaSorulari sorular);
    // The key maps: true when the key was used.
    bool _izgaraTusu(QKeyEvent *olay);
    bool _girdiTusu(QKeyEvent *olay);

    // Where a cell lies in the viewport (row n is the draft row); the list's rows scroll.
    QRect hucreAlani(int satir, TklSutun s) const;
    int gorunurSatirSayisi() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A cell's editor opened or closed (duzenleniyor()).
    void duzenlemeDegisti();

protected:
    bool event(QEvent *olay) override;
    bool viewportEvent(QEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void scrollContentsBy(int dx, int dy) override;
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dragMoveEvent(QDragMoveEvent *olay) override;
    void dragLeaveEvent(QDragLeaveEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;

private:
    void degisti();
    void kaydirmalariAyarla();
    void girdiyiKapat();
    void girdiyiYerlestir();
    void notuYerlestir();
    std::optional<TklHucre> noktadakiHucre(const QPoint &p) const;
    int listeYuksekligi() const;
    QString ipucu(int satir, TklSutun s) const;
    void satirCiz(QPainter &p, int satir, const TeklifKalem &k, int y) const;
    void _gorselHucresi(QPainter &p, const QRect &alan, const TeklifKalem &k) const;
    QString gorselIpucu(const TeklifKalem &k) const;
    // The line whose picture cell lies under a point of the viewport; none elsewhere.
    std::optional<TeklifKalem> gorselHucresindeki(const QPoint &p) const;

    QPointer<TeklifEditorDenetcisi> denetci_;
    bool saltOkunur_ = false;
    DpxHucreCizici *cizici_ = nullptr;
    QLineEdit *girdi_ = nullptr;
    TklHucreNotu *not_ = nullptr;
    std::optional<qint64> seciliKalemId_;
    bool taslakSatirda_ = false;
    TklSutun seciliSutun_ = TklSutun::ad;
    bool duzenleniyor_ = false;
    std::optional<qint64> duzenlenenKalemId_;
    bool taslakDuzenleniyor_ = false;
    TklSutun duzenlenenSutun_ = TklSutun::ad;
    QString uyari_;
    QString taslakTipi_ = QStringLiteral("urun");
    bool kapaniyor_ = false;
    // The last tap, for the second tap that opens a cell.
    QElapsedTimer sonDokunus_;
    std::optional<std::pair<qint64, TklSutun>> sonHucre_;
    // A row dragged by its handle: where it was and where it would go.
    int suruklenen_ = -1;
    int surukHedef_ = -1;
    int surukY_ = 0;
    std::shared_ptr<TklYapistirmaSorulari> yapistirmaSorulari_;
    QPointer<TklGorselKaynagi> gorselKaynagi_;
    // The line whose picture cell a dragged file is over; 0 when none.
    qint64 birakmaKalemi_ = 0;
};

} // namespace tarvix
