#pragma once

// The reservation book's windows: the table tile the picker and the form share, the table picker
// for an arriving guest, the detail window that answers with the action chosen, and the Turkish
// date picker. They read nothing from the server and never write.

#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_rezervasyon.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

// A table as a painted tile: the first matching tone of selected, conflict, reservation lines,
// occupied; its name, the capacity line (amber and bold when short of seats) or a subtitle, up
// to two reservation lines and "+n rezervasyon". A disabled tile is faint and takes no taps.
class KafeRezMasaKutusu : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString ad{};
        qint64 kapasite = 0;
        bool secili = false;
        bool cakisma = false;
        bool kisa = false;
        bool dolu = false;
        bool devreDisi = false;
        QStringList satirlar{};
        std::optional<QString> altBaslik{};
        std::function<void()> tikla{};
    };
    explicit KafeRezMasaKutusu(Ayar ayar, QWidget *ust = nullptr);
    const Ayar &ayar() const { return ayar_; }
    QSize sizeHint() const override { return {160, 84}; }
    QSize minimumSizeHint() const override { return {120, 72}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    Ayar ayar_;
};

// The detail window's answer: one of the three is set.
struct KafeRezEylem {
    bool masaAc = false;
    bool duzenle = false;
    std::optional<KafeRezDurum> durum{};
};

// The table to open for an arriving reservation; none when cancelled. haricMasaId cannot be chosen.
QCoro::Task<std::optional<KafeMasa>> kafeRezMasaSec(QWidget *baglam, QString altBaslik, QString baslik,
                                                    int kisi, QList<KafeSalon> salonlar,
                                                    qint64 haricMasaId = 0);
// One reservation with the buttons the user may use; none when closed.
QCoro::Task<std::optional<KafeRezEylem>> kafeRezDetayAc(QWidget *baglam, KafeRezervasyon r, bool yazabilir);
// A Turkish calendar: the picked day within enAz … enFazla, none when cancelled.
QCoro::Task<std::optional<QDate>> kafeRezTarihSor(QWidget *baglam, QDate secili, QDate enAz, QDate enFazla,
                                                  QString baslik = QStringLiteral("Tarih seçin"));

} // namespace tarvix
