#pragma once

// "/faturalar/irsaliye?yon=…": the company's e-despatch notes, incoming or outgoing, 50 a page,
// read-only. The last page that came stays on screen while another one of the same direction
// loads; a page that fails leaves the one shown with a note. A note's number opens its drawer;
// answering an incoming note is done in the web panel.

#include "app/ekranlar/fatura/fat_saglayicilar.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"

#include <QWidget>

#include <exception>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;

class FatIrsaliyeEkrani : public QWidget {
    Q_OBJECT
public:
    // yon: "giden" for the outgoing notes, anything else the incoming ones.
    FatIrsaliyeEkrani(Kapsayici &oturum, QString yon, QWidget *ust = nullptr);
    ~FatIrsaliyeEkrani() override;

    const QString &yon() const { return yon_; }
    int istenenSayfa() const { return istenen_; }
    int gosterilenNo() const { return gosterilenNo_; }
    const std::optional<FatIrsaliyeSayfasi> &gosterilen() const { return gosterilen_; }
    // The error notice above the table, empty when none.
    QString hataMetni() const { return hataMetni_; }
    QString sayfaMetni() const { return sayfaMetni_; }
    QString webYolu() const;

    void sayfayaGit(int sayfa);
    void yonSec(const QString &yon);
    void tekrarDene();
    void yenile();
    // The note's drawer.
    QCoro::Task<> cekmece(FatIrsaliye irsaliye);

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void izle();
    void degisti();
    void ciz();

    Kapsayici &oturum_;
    QString yon_;
    int istenen_ = 1;
    std::optional<FatIrsaliyeSayfasi> gosterilen_;
    int gosterilenNo_ = 1;
    std::exception_ptr sayfaHatasi_;
    int basarisizNo_ = 0;
    FatSecenekSaglayici::Izleme secenekler_;
    FatIrsaliyeSaglayici::Izleme sayfa_;
    QVBoxLayout *dizi_;
    QWidget *icerik_ = nullptr;
    QString hataMetni_, sayfaMetni_;
};

} // namespace tarvix
