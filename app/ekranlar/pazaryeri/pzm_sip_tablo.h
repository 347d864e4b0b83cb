#pragma once

// The compact order table: a frozen left part (selection box, critical dot, order number) and the
// chosen columns, one 46 px row per order, drawn over the tab's rows; the column chooser.

#include "app/ekranlar/pazaryeri/pzm_sip_izgara.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"

#include <QDateTime>
#include <QSet>
#include <QToolButton>

#include <optional>

namespace tarvix {

// One cell of the table by column key ("—" in grey for no value); simdi for the waiting time.
DpxHucre pzmTabloHucresi(const PzmSiparisSatiri &s, const QString &anahtar, const QDateTime &simdi);

class PzmSiparisTablosu : public PzmSipIzgara {
    Q_OBJECT
public:
    static constexpr int kSatir = 46;
    static constexpr int kSol = 210;

    struct Girdiler {
        QList<PzmSiparisSatiri> siparisler{};
        QStringList secilenSutunlar{};
        bool karGor = false;
        QSet<QString> secili{};
        QColor yumusak{}; // the channel's soft colour: the open order
        std::optional<QString> acikSiparis{};
        int imlec = -1;
        bool dahaYukleniyor = false;
        QDateTime simdi{};
    };
    struct Geri {
        std::function<void(const QString &)> onAc{}, onSecimDegis{};
        std::function<void(bool)> onTumunuSec{};
        std::function<void()> onDahaYukle{};
    };

    explicit PzmSiparisTablosu(Geri geri, QWidget *ust = nullptr);
    void ayarla(Girdiler g);
    // Only rows were added at the end.
    void satirlarEklendi(QList<PzmSiparisSatiri> siparisler, bool dahaYukleniyor);
    const Girdiler &girdiler() const { return g_; }
    Qt::CheckState hepsiDurumu() const;

protected:
    void solCiz(QPainter &p, int satir, const QRectF &alan) override;
    DpxHucre ortaHucre(int satir, int sutun) const override;
    QColor zemin(int satir) const override;
    void basligiCiz(QPainter &p, const QRectF &sol) override;
    void tiklandi(int satir, int bolge, const QPointF &yer) override;
    void basligaTiklandi(const QPointF &yer) override;
    QString ipucu(int satir, int bolge, const QPointF &yer) const override;

private:
    void duzen();
    Geri geri_;
    Girdiler g_;
    QList<PzmSutun> gorunen_;
};

// "Sütunlar": a menu of the catalogue (finance columns only with karGor) that toggles one column;
// the last chosen one cannot be removed.
class PzmSutunSecici : public QToolButton {
    Q_OBJECT
public:
    PzmSutunSecici(QStringList secilen, bool karGor, std::function<void(const QStringList &)> onDegisti,
                   QWidget *ust = nullptr);
    void ayarla(QStringList secilen, bool karGor);
    // The list after toggling a key, or none when it would leave no column.
    static std::optional<QStringList> degistir(const QStringList &secilen, const QString &anahtar);

private:
    void ac();
    QStringList secilen_;
    bool karGor_ = false;
    std::function<void(const QStringList &)> onDegisti_;
};

} // namespace tarvix
