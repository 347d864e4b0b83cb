#pragma once

// The accounting home ("/muhasebe"): this month's VAT, the declaration counters and the module's
// shortcuts, each opened through tklBaglantiAc (in the program when the shell has the screen,
// else on the web panel).

#include "app/kit/dpx_renk.h"
#include "app/kit/ikon.h"

#include <QWidget>

#include <exception>

class QLabel;

namespace tarvix {

class Kapsayici;

// A shortcut tile: the icon on a pale square, title and subtitle, a chevron; blue under the mouse.
class MhKisayol : public QWidget {
    Q_OBJECT
public:
    MhKisayol(Kapsayici &oturum, Ikon ikon, QString baslik, QString aciklama, QString rota, DpxRenk renk,
              QWidget *ust = nullptr);
    const QString &rota() const { return rota_; }
    const QString &baslik() const { return baslik_; }
    // What a click does.
    void ac();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    void renkleriAyarla();
    Kapsayici &oturum_;
    QString baslik_, rota_;
    DpxRenk renk_;
    QLabel *baslikEtiketi_;
    QWidget *ok_;
    bool _ustunde = false;
};

// The error line of a summary card.
QString mhOzetHatasi(const std::exception_ptr &hata);

class MuhasebeEkrani : public QWidget {
    Q_OBJECT
public:
    explicit MuhasebeEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

private:
    void kur();
    Kapsayici &oturum_;
    QWidget *sayfa_ = nullptr;
};

} // namespace tarvix
