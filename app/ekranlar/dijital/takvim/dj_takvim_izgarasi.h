#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QGridLayout;
class QLabel;

namespace tarvix {

// What the month grid may do; each missing action hides or disables its control (a missing
// right). The screen fills them.
struct TakvimEylemleri {
    std::function<void(const QDate &)> yeniGonderi;
    std::function<void(const QDate &)> yeniPlan;
    std::function<void(const QDate &)> yeniGorev;
    std::function<void(const QDate &)> gunPenceresi;
    std::function<void(const DjTakvimOgesi &)> ogeAc;
    std::function<void(const DjTakvimOgesi &)> sil;
    std::function<void(const DjTakvimOgesi &, const QDate &)> tasi;
};

// The month's layout: Monday-first weeks, the weekday of the 1st (Monday 1 … Sunday 7), the
// days and the rows (four to six). An unreadable year counts as this year, a month as January.
struct AyDuzeni {
    int yil = 0, ay = 1;
    int ilkHaftaGunu = 1;
    int gunSayisi = 31;
    int satirSayisi = 5;

    static AyDuzeni oku(const QString &ay, const QDate &bugun = QDate::currentDate());
    // The day of the month in row r, column c (from 0), or 0 for a blank cell.
    int gun(int satir, int sutun) const;
};

// A chip's look and words.
QColor djCipRengi(const DjTakvimOgesi &o);
QColor djSeritRengi(const DjTakvimOgesi &o);
QString djCipMetni(const DjTakvimOgesi &o);
QString djCipIpucu(const DjTakvimOgesi &o, bool suruklenebilir);
// The status mark at a post chip's end: none for the states without one (and for tasks, plans).
struct DjDurumSimgesi {
    Ikon ikon;
    QColor renk;
};
std::optional<DjDurumSimgesi> durumSimgesi(const DjTakvimOgesi &o);
// Whether a chip may be dragged, and whether a day takes a dragged item.
bool djSuruklenebilir(const DjTakvimOgesi &o, const TakvimEylemleri &e);
bool djBirakilabilir(const DjTakvimOgesi &o, const QDate &hedef, const QDate &bugun,
                     const TakvimEylemleri &e);

// The rows of a day's menu, in their order.
struct MenuSatiri {
    enum class Tur { gonderi, plan, gorev, gun };
    Tur tur;
    QString etiket;
    QString ikinci; // why it is disabled
    bool etkin = true;
};
QList<MenuSatiri> djGunMenusu(const QDate &gun, const QDate &bugun, int ogeSayisi, const TakvimEylemleri &e);

class AyIzgarasi;

// One day of the grid, painted: the day number with the "+" and the count, up to two special-day
// badges, up to three chips and the "+N daha" link; hover, clicks, the right-click menu, drags
// from its chips and drops onto it.
class GunHucresi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEnAzYukseklik = 112;
    static constexpr int kCipSayisi = 3;
    static constexpr int kRozetSayisi = 2;

    explicit GunHucresi(AyIzgarasi *izgara);

    void ayarla(const QDate &gun, QList<DjTakvimOgesi> ogeler, QStringList ozelGunler, bool bugun,
                bool gecmis);
    void bosAyarla();
    bool bos() const { return !gun_.isValid(); }
    const QDate &gun() const { return gun_; }
    const QList<DjTakvimOgesi> &ogeler() const { return ogeler_; }
    const QStringList &ozelGunler() const { return ozel_; }
    bool bugun() const { return bugun_; }
    bool gecmis() const { return gecmis_; }
    bool haftaSonu() const;
    // The drop state while an item is dragged over: 0 none, 1 accepted, -1 refused.
    int birakmaDurumu() const { return birakma_; }

    // Where the parts are, in the cell's coordinates (tests click them).
    QRect gunNumarasiAlani() const;
    QRect artiAlani() const;
    QRect rozetAlani(int sira) const;
    QRect cipAlani(int sira) const;
    QRect silAlani(int sira) const;
    QRect dahaAlani() const;
    bool dahaVar() const { return ogeler_.size() > kCipSayisi; }
    int cipSayisi() const { return int(std::min<qsizetype>(ogeler_.size(), kCipSayisi)); }
    int rozetSayisi() const { return int(std::min<qsizetype>(ozel_.size(), kRozetSayisi)); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The drag's picture of a chip: its hover look, 170 wide, with a soft shadow.
    static QPixmap surukleResmi(const DjTakvimOgesi &o, qreal olcek);
    static void cipCiz(QPainter &p, const QRectF &alan, const DjTakvimOgesi &o, bool uzerinde,
                       bool silDugmesi, qreal saydamlik);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void contextMenuEvent(QContextMenuEvent *olay) override;
    bool event(QEvent *olay) override;
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dragMoveEvent(QDragMoveEvent *olay) override;
    void dragLeaveEvent(QDragLeaveEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;

private:
    int cipAt(const QPoint &p) const;
    bool artiGorunur() const;
    bool silGorunur(int sira) const;
    void suruklemeyeBasla(int sira);
    void menuAc(const QPoint &konum);
    const TakvimEylemleri &eylemler() const;

    AyIzgarasi *izgara_;
    QDate gun_;
    QList<DjTakvimOgesi> ogeler_;
    QStringList ozel_;
    bool bugun_ = false, gecmis_ = false;
    bool uzerinde_ = false;
    int uzerindeCip_ = -1;
    int basilanCip_ = -1;
    QPoint basma_;
    int suruklenen_ = -1;
    int birakma_ = 0;
};

// The month grid: the weekday header and four to six weeks of day cells, redrawn from the month
// record; the cells are made once and refilled, so stepping through months makes no widgets.
class AyIzgarasi : public QWidget {
    Q_OBJECT
public:
    static inline const QString kMime = QStringLiteral("application/x-tarvix-dijital-gonderi");

    explicit AyIzgarasi(QWidget *ust = nullptr);

    void ayarla(const QString &ay, const DjTakvimAy &veri, std::shared_ptr<const TakvimEylemleri> eylemler,
                const QDate &bugun = QDate::currentDate());

    const AyDuzeni &duzen() const { return duzen_; }
    const TakvimEylemleri &eylemler() const { return *eylemler_; }
    const QDate &bugun() const { return bugun_; }
    // The cell at row r and column c (from 0).
    GunHucresi *hucre(int satir, int sutun) const { return hucreler_[satir * 7 + sutun]; }
    // The cell of a day of the month, or null.
    GunHucresi *gunHucresi(int gun) const;
    int satirSayisi() const { return duzen_.satirSayisi; }

    // The item being dragged from a chip of this grid.
    const std::optional<DjTakvimOgesi> &suruklenen() const { return suruklenen_; }
    void suruklenenAyarla(std::optional<DjTakvimOgesi> o) { suruklenen_ = std::move(o); }

private:
    QGridLayout *izgara_;
    std::array<GunHucresi *, 42> hucreler_{};
    std::array<QLabel *, 7> basliklar_{};
    AyDuzeni duzen_;
    QDate bugun_;
    std::shared_ptr<const TakvimEylemleri> eylemler_;
    std::optional<DjTakvimOgesi> suruklenen_;
};

// The legend under the grid: the post states' colours, plans, tasks and special days, and the
// help line.
class Lejant : public QWidget {
    Q_OBJECT
public:
    explicit Lejant(QWidget *ust = nullptr);
};

} // namespace tarvix
