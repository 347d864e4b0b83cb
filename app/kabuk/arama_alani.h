#pragma once

#include "app/kabuk/arama_state.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class TokensizIstemci;

// The drop-down list of the search field: rows under group headings, the highlighted one marked,
// "Aranıyor…" while a search runs and "Sonuç yok" when nothing matched. It never takes the focus,
// so clicks on it leave the field focused until a row runs.
class AramaSonuclari : public QFrame {
    Q_OBJECT
public:
    static constexpr int kGenislik = 420;
    static constexpr int kEnFazlaYukseklik = 460;

    AramaSonuclari(TokensizIstemci &gorseller, QWidget *ust = nullptr);

    // Shows these rows; calistir and uzerinde get a row's index.
    void goster(const QList<Komut> &satirlar, bool araniyor, int vurgulu, std::function<void(int)> calistir,
                std::function<void(int)> uzerinde);

    // What is shown, for the field and for tests: the heading texts in order, the rows' titles,
    // and the status line ("Aranıyor…", "Sonuç yok" or empty).
    QStringList basliklar() const;
    QStringList satirBasliklari() const;
    QString durumMetni() const;
    // The row widgets, in order.
    const QList<QWidget *> &satirlar() const { return satirlar_; }

    // The most height the window leaves below the field; the list keeps at least one row.
    void yukseklikSiniriAyarla(int sinir);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void yenidenKur(const QList<Komut> &satirlar, bool araniyor);
    void icerigiYay();

    TokensizIstemci &gorseller_;
    int istenenYukseklik_ = 0;
    int yukseklikSiniri_ = kEnFazlaYukseklik;
    QScrollArea *kaydirma_;
    QWidget *icerik_;
    QVBoxLayout *duzen_;
    QList<QWidget *> satirlar_;
    QStringList imza_;
    int vurgulu_ = -1;
    std::function<void(int)> calistir_;
    std::function<void(int)> uzerinde_;
};

// The top bar's search field and command palette: while it has the focus the list of
// AramaSonuclari drops down under it, in the window's overlay. Ctrl+K (the shell's search
// request) gives it the focus.
class Arama : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEnFazlaGenislik = 440;
    static constexpr int kYukseklik = 36;
    // Narrower than this (a small window with the wide sidebar), the "Ctrl K" key cap gives its
    // room to the text.
    static constexpr int kKepliEnAz = 240;

    explicit Arama(Kapsayici &kapsayici, QWidget *ust = nullptr);
    ~Arama() override;

    AramaState &durum() { return durum_; }
    QLineEdit *girdi() const { return girdi_; }
    // The list while it is shown, else null.
    AramaSonuclari *liste() const;

    QSize sizeHint() const override { return {kEnFazlaGenislik, kYukseklik}; }
    bool kepGorunur() const { return width() >= kKepliEnAz; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void moveEvent(QMoveEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;

private:
    void listeyiGuncelle();
    void listeyiYerlestir();

    Kapsayici &kapsayici_;
    AramaState durum_;
    TokensizIstemci *gorseller_;
    QLineEdit *girdi_;
    QPointer<AramaSonuclari> liste_;
};

} // namespace tarvix
