#pragma once

#include "app/kabuk/kenar_gecisi.h"
#include "app/kabuk/kenar_ogeleri.h"

#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace tarvix {

// The sidebar's scrolling list, painted in one widget: group headings, module rows and their
// folding sub lists in the wide form, one icon per module in the rail. It only shows and
// reports; what a click does is the sidebar's business.
class KenarListesi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKatlamaMs = 220;
    static constexpr int kGecisMs = 180;

    explicit KenarListesi(QWidget *ust = nullptr);

    // Everything the rows show. Without animasyon the sub lists stand at once where they
    // belong (first build).
    void ayarla(const SunucuMenuAgaci &menu, const QString &rota, const std::optional<UstCubukOzeti> &ozet,
                bool dar, const std::optional<QString> &genisletilen, bool animasyon = true);

    bool dar() const { return dar_; }
    const QList<kenar::GenisOge> &genisOgeler() const { return genis_; }
    const QList<kenar::RayOge> &rayOgeleri() const { return ray_; }
    // The rows of a module's sub list as the wide form shows them.
    QList<kenar::AltOge> altOgeler(int modulIndeksi) const { return altlar_.value(modulIndeksi); }

    // Where a row lies in this widget; empty when it is not shown (a folded sub list's rows).
    QRect modulKutusu(int modulIndeksi) const;
    QRect altKutusu(int modulIndeksi, int altIndeksi) const;
    int icerikYuksekligi() const { return yukseklik_; }
    // The tooltip at that point: the connection dot's, or the whole text of a label the last
    // paint cut; empty elsewhere.
    QString ipucu(const QPointF &nokta) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void modulTiklandi(int modulIndeksi);
    void gitIstendi(const QString &rota);
    // The pointer entered a rail icon (its rectangle in window coordinates) or left it.
    void rayUzerinde(int modulIndeksi, const QRectF &pencereKutusu);
    void rayCikti();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    struct Satir {
        enum class Tur { baslik, modul, alt, ayrac, ray, ayirici };
        Tur tur = Tur::modul;
        QRectF kutu{};
        QRectF kirpma{}; // a sub row shows only inside its folding slot
        int oge = -1;    // index into genis_, ray_ or the module's sub list
        int modul = -1;
        int alt = -1;
        QString anahtar{};
        std::optional<QString> hedef{};
        bool modulTikla = false;
        QRectF nokta{}; // the connection dot, for its tooltip
    };

    void yerlesimKur();
    void animasyonuSur();
    const Satir *satirBul(const QPointF &nokta) const;
    void uzerindeAyarla(const Satir *satir);
    bool eylemli(const Satir &satir) const { return satir.modulTikla || satir.hedef.has_value(); }

    // The sub-list entry a row shows, or null when the lists changed under it.
    const kenar::AltOge *altOge(const Satir &satir) const;
    void modulCiz(QPainter &ressam, const Satir &satir) const;
    void altCiz(QPainter &ressam, const Satir &satir) const;
    void ayracCiz(QPainter &ressam, const Satir &satir) const;
    void rayCiz(QPainter &ressam, const Satir &satir) const;
    QPixmap cip(const std::optional<QString> &pazaryeri, const QString &ikon) const;
    // The label as it fits in alan's width; a cut one is noted with its place for the tooltip.
    QString etiketSigdir(const QFont &yazi, const QString &etiket, const QRectF &alan) const;

    SunucuMenuAgaci menu_;
    QString rota_;
    bool dar_ = false;
    std::optional<QString> genisletilen_;
    QList<kenar::GenisOge> genis_;
    QHash<int, QList<kenar::AltOge>> altlar_;
    QList<kenar::RayOge> ray_;

    QList<Satir> satirlar_;
    int yukseklik_ = 0;
    QString uzerinde_;
    QString basilan_;
    kenar::Gecisler katlama_{kKatlamaMs, QEasingCurve::OutCubic};
    kenar::Gecisler ok_{kGecisMs, QEasingCurve::OutCubic};
    kenar::Gecisler vurgu_{kGecisMs, QEasingCurve::OutCubic};
    QTimer kare_;
    mutable QHash<QString, QPixmap> cipler_;
    // The labels the last paint cut, with their rows' places: their tooltips give them whole.
    mutable QList<std::pair<QRectF, QString>> kesikler_;
};

} // namespace tarvix
