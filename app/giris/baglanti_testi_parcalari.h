#pragma once

#include "app/giris/baglanti_testi.h"

#include <QFrame>
#include <QIcon>
#include <QWidget>

class QLabel;
class QTimer;
class QVBoxLayout;

namespace tarvix {

// The small drawings of the connection test window.
enum class BaglantiSimgesi { ag, kopya, onay };
QIcon baglantiSimgesi(BaglantiSimgesi simge, const QColor &renk, int boyut);

// A step's status mark: an empty circle while waiting, a spinning ring while running, then a
// coloured mark of the result.
class AdimIsareti final : public QWidget {
    Q_OBJECT
public:
    explicit AdimIsareti(QWidget *ust = nullptr);
    void durumAyarla(AdimDurumu durum);
    AdimDurumu durum() const { return durum_; }
    static QColor renk(AdimDurumu durum);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    AdimDurumu durum_ = AdimDurumu::bekliyor;
    QTimer *donme_;
    int aci_ = 0;
};

// One step of the list: mark, title, duration, the one-line result and the notes.
class AdimSatiri final : public QWidget {
    Q_OBJECT
public:
    explicit AdimSatiri(QWidget *ust = nullptr);
    void guncelle(const TestAdimi &adim);

private:
    AdimIsareti *isaret_;
    QLabel *baslik_;
    QLabel *sure_;
    QLabel *detay_;
    QVBoxLayout *notYerlesimi_;
    QStringList notlar_;
};

// The outcome and the suggestions, in the colours of the outcome.
class SonucKutusu final : public QFrame {
    Q_OBJECT
public:
    explicit SonucKutusu(QWidget *ust = nullptr);
    void guncelle(const BaglantiTesti &test);

private:
    QLabel *ozet_;
    QVBoxLayout *oneriYerlesimi_;
    QStringList oneriler_;
};

} // namespace tarvix
