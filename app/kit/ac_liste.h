#pragma once

#include <QWidget>

class QLabel;
class QListView;

namespace tarvix {

class AcListeModeli;

// The drop-down of an autocomplete field. It lives in the field's window above the other
// widgets, so it may hang over whatever lies below the field; it never takes the focus, so
// clicks in it leave the caret in the field.
class AcListe : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEnFazlaYukseklik = 230;
    static constexpr int kAltBosluk = 3; // below the field
    static constexpr const char *kBosMetin = "Sonuç yok";

    AcListe(AcListeModeli *model, QWidget *pencere);

    QListView *gorunum() const { return gorunum_; }
    QLabel *bosEtiketi() const { return bos_; }

    // Places the list with its top-left corner at solUst (window coordinates), genislik wide and
    // as high as its rows need, up to the limit; shows "Sonuç yok" for no rows.
    void yerlestir(QPoint solUst, int genislik);

Q_SIGNALS:
    void satirTiklandi(int sira);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int icerikYuksekligi() const;

    AcListeModeli *model_;
    QListView *gorunum_;
    QLabel *bos_;
};

} // namespace tarvix
