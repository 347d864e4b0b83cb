#pragma once

#include "app/ekranlar/uretim/uretim_parcalari.h"
#include "app/kit/dpx_onay.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// What the windows ask the user, replaceable by tests.
struct UrSorular {
    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString onay, DpxOnayAyari ayar)> onay;
    std::function<QCoro::Task<>(QWidget *baglam, QString baslik, QString metin)> hata;
    static UrSorular varsayilan();
};

// A detail window whose writes go on the uncertain-write flow: one writer a kind of write (a
// write left open by an earlier window or run is read back as soon as its writer is made), the
// busy state while one goes, the band of an open outcome with its two ways on (the same write
// again, or letting it go), and a delete asked first. The window says how it draws itself and
// how its record is read again.
class UrYazmaPenceresi : public UrPencere {
    Q_OBJECT
public:
    UrYazmaPenceresi(Kapsayici &oturum, QWidget *ust = nullptr);
    ~UrYazmaPenceresi() override;

    UrSorular sorular = UrSorular::varsayilan();

    bool mesgul() const { return mesgul_; }
    // The write whose outcome is open, if any.
    UrYazici *acikYazma() const;

    QCoro::Task<> yenidenGonder();
    QCoro::Task<> vazgec();

protected:
    virtual void ciz() = 0;
    // The record read again from the server.
    virtual void tazele() = 0;

    // The writer under the key, made with its settings the first time.
    UrYazici *yaziciKur(const QString &anahtar, const UrYazici::Ayar &ayar);
    // One write: busy meanwhile; a stored one marks the window changed (and closes it with
    // kapatir); a stored or open one reads the record again, since it tells what happened.
    QCoro::Task<> calistir(UrYazici *y, Json govde, Json ek, QString basari, bool kapatir);
    // The delete of a draft, asked first; a stored one closes the window.
    QCoro::Task<> silOnayla(QString baslik, UrYazici *y, Json govde, QString basari);
    // Before the record is in: the title, the spinner or the failure's text, no actions.
    void okunmadanCiz(const QString &baslik, bool yukleniyor, std::exception_ptr hata);
    // The body's column on w, the open outcome's band at its top while a write is open.
    QVBoxLayout *govdeDuzeni(QWidget *w);

    Kapsayici &oturum_;
    bool mesgul_ = false;

private:
    QHash<QString, UrYazici *> yazicilar_;
};

} // namespace tarvix
