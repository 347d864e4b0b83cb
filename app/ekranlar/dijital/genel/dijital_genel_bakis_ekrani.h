#pragma once

#include "app/ekranlar/dijital/dijital_repository.h"
#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/genel/dj_genel_bakis.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QBoxLayout;
class QVariantAnimation;

namespace tarvix {

class DpxKpi;
class DpxTablo;

// One post state's box of the overview: its count in the state's colour (grey at 0) over its
// name; under the pointer it takes the state's tint; a click opens the calendar on that state.
class DjDurumKutusu : public QWidget {
    Q_OBJECT
public:
    DjDurumKutusu(QString durum, qint64 adet, QColor renk, std::function<void()> tikla,
                  QWidget *ust = nullptr);
    const QString &durum() const { return durum_; }
    qint64 adet() const { return adet_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QString durum_;
    qint64 adet_;
    QColor renk_;
    std::function<void()> tikla_;
    QVariantAnimation *uzerinde_;
};

// The agency's home, "Dijital Operasyonlar": the nine figure tiles, the posts by state, the
// coming days' content and tasks, and the active clients' month; nearly every figure leads to the
// screen that shows it. It only reads; every visit reads the overview again.
class DijitalGenelBakisEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    explicit DijitalGenelBakisEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~DijitalGenelBakisEkrani() override;

    QList<DpxKpi *> kutucuklar() const;
    QList<DjDurumKutusu *> durumKutulari() const;
    DpxTablo *yaklasanTablo() const { return yaklasan_; }
    DpxTablo *musteriTablo() const { return musteriler_; }
    // Side by side from 900 wide, else stacked.
    bool yanYana() const;

    void takvimAc(const QString &durum, bool buAy);
    void kutuTikla(const DjGenelKutu &k);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yenile();
    void kur(const DjDashboard &d);
    QWidget *sosyalKarti(const DjDashboard &d);
    QWidget *yaklasanKarti(const DjDashboard &d);
    QWidget *musteriKarti(const DjDashboard &d);
    void yonuAyarla();
    QCoro::Task<> musteriAc(qint64 id);

    Kapsayici &oturum_;
    DijitalDashboardSaglayici::Izleme izleme_;
    QWidget *icerik_ = nullptr;
    QWidget *durumKarti_ = nullptr;
    QBoxLayout *ikili_ = nullptr;
    DpxTablo *yaklasan_ = nullptr;
    DpxTablo *musteriler_ = nullptr;
    bool kurulu_ = false;
};

} // namespace tarvix
