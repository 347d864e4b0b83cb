/*
 * Draws the quote's lines as one self-painted table and turns keys, presses, drags and pastes into
 * calls on the controller. The lines are not stored here: each method asks _kalemler() for the
 * current list, and the selection is held as a line id plus a column, with a flag for the draft
 * row under the list. A text or number edit runs from _baslat through the single QLineEdit to
 * _kaydet, which builds a change body and sends it with _guncelle; checkboxes and menus skip the
 * editor. The controller's degisti signal then brings the scroll ranges, the editor and the
 * painting up to date. Cell geometry comes from hucreAlani and its inverse noktadakiHucre, so
 * painting, hit testing and the editor agree on where a cell is. The editing flags must fall
 * before the focus moves, because losing the focus commits an open edit.
 */
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"

#include "app/ekranlar/teklif/izgara/tkl_hucre_notu.h"
#include "app/ekranlar/teklif/izgara/tkl_izgara_yapistirma.h"
#include "app/ekranlar/teklif/yapistir/tkl_pano_metni.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/kit/dpx_hucre_cizici.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The notice line's height is part of sizeHint even while there is no notice, so a message that
// appears does not push the page down.
constexpr int kUyariYuksekligi = 22;
// In milliseconds, the longest gap between two presses on one cell that still opens it. The
// comparison is strict, so 399 counts and 400 does not.
constexpr int kCiftTiklama = 400;

// QColor's constructor from a QRgb drops the alpha byte; fromRgba keeps it.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// The header in capitals, the Turkish way: "i" becomes "İ" and "ı" becomes "I".
QString baslikMetni(TklSutun s) {
    // QString::toUpper ignores the locale and would make "i" a plain "I", so the Turkish letters
    // are exchanged first. For example "Birim" becomes "Bİrİm" and then "BİRİM".
    QString t = tklSutunEtiketi(s);
    t.replace(QChar(u'i'), QChar(u'İ')).replace(QChar(u'ı'), QLatin1Char('I'));
    return t.toUpper();
}

DpxParca yazi(QString metin, QRgb r = P::gri700, int agirlik = 0, qreal boyut = 0) {
    DpxYaziStili s;
    s.renk = renk(r);
    s.agirlik = agirlik;
    s.boyut = boyut;
    return DpxParca::metin(std::move(metin), s);
}

// The drawing runs later, when the cell is painted, so the lambda holds copies of both flags and
// not references to the arguments.
DpxParca kutu(bool isaretli, bool acik) {
    return DpxParca::ozel(QSizeF(14, 14), [isaretli, acik](QPainter &p, const QRectF &a) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel is taken off each side so that the outline, which straddles its path, stays
        // nearly whole inside the 14 by 14 square. At the origin k runs from 0.5 to 13.5, and the
        // tick goes through (3.5, 7), (6.5, 10) and (10.5, 4).
        const QRectF k = a.adjusted(0.5, 0.5, -0.5, -0.5);
        if (isaretli) {
            p.setPen(Qt::NoPen);
            p.setBrush(renk(P::mavi600));
            p.drawRoundedRect(k, 3, 3);
            QPen kalem(renk(P::beyaz), 1.8);
            p.setPen(kalem);
            p.drawPolyline(QPolygonF{QPointF(k.left() + 3, k.center().y()),
                                     QPointF(k.left() + 6, k.bottom() - 3.5),
                                     QPointF(k.right() - 3, k.top() + 3.5)});
        } else {
            // An empty box that cannot be changed gets the paler outline; a ticked box looks the
            // same in both cases.
            p.setPen(QPen(renk(acik ? P::gri300 : P::gri200), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(k, 3, 3);
        }
        // The painter is shared with the rest of the row, so the pen, brush and antialiasing set
        // here must not leak into what is drawn next.
        p.restore();
    });
}

} // namespace

TeklifKalemIzgarasi::TeklifKalemIzgarasi(TeklifEditorDenetcisi *denetci, bool saltOkunur, QWidget *ust)
    : QAbstractScrollArea(ust), denetci_(denetci), saltOkunur_(saltOkunur),
      cizici_(new DpxHucreCizici(this)) {
    setObjectName(QStringLiteral("kalem-izgarasi"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, move events come only while a button is held, and mouseMoveEvent could not
    // show the hand over a picture cell.
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    viewport()->setAutoFillBackground(false);
    // One editor serves all cells. It is a child of the viewport, so the rectangles of hucreAlani
    // can be used as its geometry without conversion.
    girdi_ = new QLineEdit(viewport());
    girdi_->setObjectName(QStringLiteral("kalem-hucre"));
    girdi_->setFrame(false);
    girdi_->hide();
    // The filter lets the grid see Tab, Enter, Escape and Ctrl+V before the line edit does, and
    // tells it when the editor loses the focus.
    girdi_->installEventFilter(this);
    not_ = new TklHucreNotu(viewport());
    if (denetci_)
        connect(denetci_, &TeklifEditorDenetcisi::degisti, this, &TeklifKalemIzgarasi::degisti);
    kaydirmalariAyarla();
}

TeklifKalemIzgarasi::~TeklifKalemIzgarasi() {
    // The child widgets are deleted after this body, and the editor may lose the focus on the way.
    // The flag stops the commit in eventFilter, the work in degisti and the signal in girdiyiKapat
    // during that time.
    kapaniyor_ = true;
}

int TeklifKalemIzgarasi::genislik() const {
    return tklIzgaraGenisligi(viewport()->width());
}

// The list is returned by value, so a caller keeps a steady snapshot even if the controller
// changes the document meanwhile. Such a snapshot can be out of date after a save; without a
// controller or an open document it is empty.
QList<TeklifKalem> TeklifKalemIzgarasi::_kalemler() const {
    return denetci_ && denetci_->detay() ? denetci_->detay()->kalemler : QList<TeklifKalem>{};
}

// A missing controller counts as locked, so code that has passed this test may use denetci_
// without testing it again.
bool TeklifKalemIzgarasi::_kilitli() const {
    return !denetci_ || denetci_->kilitli() || saltOkunur_ || !denetci_->yazmaIzni();
}

// taslakSatirda_ can stay true when the document becomes locked, so the flag alone does not prove
// that the draft row is selected.
bool TeklifKalemIzgarasi::_taslakSecili() const {
    return taslakSatirda_ && !_kilitli();
}

// Turns the stored selection into a row number for the current list. Because an id is stored, the
// selection follows its line through a reorder. The draft row is the number of lines, so 3 with
// three lines, and -1 means that nothing usable is selected: no choice, a line that has gone, or a
// draft row under a lock.
int TeklifKalemIzgarasi::_satir() const {
    const QList<TeklifKalem> l = _kalemler();
    if (taslakSatirda_)
        return _kilitli() ? -1 : int(l.size());
    if (!seciliKalemId_)
        return -1;
    for (int i = 0; i < l.size(); ++i)
        if (l[i].id() == *seciliKalemId_)
            return i;
    return -1;
}

// The draft row accepts a name and a type and nothing else. For existing lines the answer depends
// on the column and on the line itself, and a lock overrules both.
bool TeklifKalemIzgarasi::_duzenlenebilir(int satir, TklSutun s) const {
    if (_kilitli())
        return false;
    const QList<TeklifKalem> l = _kalemler();
    if (satir == l.size())
        return s == TklSutun::ad || s == TklSutun::tip;
    if (satir < 0 || satir > l.size())
        return false;
    return tklDuzenlenir(s, l[satir]);
}

QString TeklifKalemIzgarasi::_varsayilanPara() const {
    return tklVarsayilanPara(_kalemler());
}

std::optional<TeklifSatirHesap> TeklifKalemIzgarasi::_hesap(int satir) const {
    if (!denetci_ || !denetci_->detay())
        return std::nullopt;
    const TeklifDetay &d = *denetci_->detay();
    if (satir < 0 || satir >= d.kalemler.size())
        return std::nullopt;
    // A calculation carried by the line itself wins over the one in the document's totals, which
    // is looked up with both the position and the id.
    if (std::optional<TeklifSatirHesap> g = d.kalemler[satir].gomuluHesap())
        return g;
    return d.hesap.satir(satir, d.kalemler[satir].id());
}

// Selects a cell and takes the focus; any row number is accepted. A number past the last line
// means the draft row, or the last line when the document is locked: with three lines, row 3
// selects the draft, but under a lock it selects row 2. A locked document without lines ends with
// no selection.
void TeklifKalemIzgarasi::_sec(int satir, TklSutun s) {
    const QList<TeklifKalem> l = _kalemler();
    const int n = int(l.size());
    satir = std::clamp(satir, 0, n);
    if (satir < n) {
        seciliKalemId_ = l[satir].id();
        taslakSatirda_ = false;
    } else if (_kilitli()) {
        seciliKalemId_ = n > 0 ? std::optional(l.last().id()) : std::nullopt;
        taslakSatirda_ = false;
    } else {
        seciliKalemId_.reset();
        taslakSatirda_ = true;
    }
    seciliSutun_ = s;
    // Cleared before the focus moves: if an open editor loses the focus here, its commit may set a
    // new message, and clearing afterwards would wipe it out.
    uyari_.clear();
    setFocus(Qt::OtherFocusReason);
    viewport()->update();
    // Scrolling waits for the event loop and then works from the selection and the scroll ranges
    // of that moment, not those of this call.
    QTimer::singleShot(0, this, &TeklifKalemIzgarasi::_gorunurYap);
}

void TeklifKalemIzgarasi::_gorunurYap() {
    const int satir = _satir();
    QScrollBar *dik = verticalScrollBar();
    // The draft row is left out because it is pinned under the list and does not scroll
    // vertically.
    if (satir >= 0 && satir < _kalemler().size()) {
        const int ust = satir * kTklSatirYuksekligi;
        const int alt = ust + kTklSatirYuksekligi;
        // Scrolls by the least amount that shows the whole row. If rows were 40 high and the list
        // 200, row 6 would span 240 to 280, and a scroll value of 0 would become 80.
        if (ust < dik->value())
            dik->setValue(ust);
        else if (alt > dik->value() + listeYuksekligi())
            dik->setValue(std::clamp(alt - listeYuksekligi(), 0, dik->maximum()));
    }
    QScrollBar *yatay = horizontalScrollBar();
    const int sol = tklSutunSolu(seciliSutun_, genislik());
    const int sag = sol + tklSutunGenisligi(seciliSutun_, genislik());
    if (sol < yatay->value())
        yatay->setValue(std::clamp(sol, 0, yatay->maximum()));
    else if (sag > yatay->value() + viewport()->width())
        yatay->setValue(std::clamp(sag - viewport()->width(), 0, yatay->maximum()));
}

// A missing or empty body means there is nothing to change, so no call reaches the controller. The
// body is built in the caller's argument, so a refused value throws there, before this method
// starts.
void TeklifKalemIzgarasi::_guncelle(const TeklifKalem &kalem, const std::optional<Json> &govde) {
    if (denetci_ && govde && !govde->empty())
        denetci_->kalemGuncelle(kalem.id(), *govde);
}

// Commits the open edit and closes the editor. It returns true when nothing was open or the edit
// ended normally, and false when the value was refused, the line had gone or the document was
// locked. With gecersizseIptal a refused value is dropped and the editor closes; without it the
// editor stays open so that the text can be corrected.
bool TeklifKalemIzgarasi::_kaydet(Kaydet ayar) {
    if (!duzenleniyor_)
        return true;
    const QString metin = girdi_->text();
    const TklSutun sutun = duzenlenenSutun_;
    if (!taslakDuzenleniyor_) {
        std::optional<TeklifKalem> kalem;
        // The line is looked up again by id, since lines may have moved or disappeared while the
        // user was typing.
        for (const TeklifKalem &k : _kalemler())
            if (duzenlenenKalemId_ && k.id() == *duzenlenenKalemId_)
                kalem = k;
        if (!kalem || _kilitli()) {
            girdiyiKapat();
            uyari_ = !kalem ? QStringLiteral("Düzenlenen satır artık belgede yok; değişiklik uygulanmadı.")
                            : QStringLiteral("Belge salt-okunur; değişiklik uygulanmadı.");
            if (ayar.odakIzgaraya)
                setFocus(Qt::OtherFocusReason);
            viewport()->update();
            return false;
        }
        try {
            // tklHucreGovdesi throws on a value it does not accept, and it runs before the
            // controller is called, so a refused text leaves the document as it was.
            _guncelle(*kalem, tklHucreGovdesi(sutun, *kalem, metin));
        } catch (const TklHucreHatasi &h) {
            if (ayar.gecersizseIptal) {
                girdiyiKapat();
                uyari_ = h.mesaj() + QStringLiteral(" Değişiklik geri alındı.");
            } else {
                uyari_ = h.mesaj();
            }
            notuYerlestir();
            viewport()->update();
            return false;
        }
    } else if (sutun == TklSutun::ad && !metin.trimmed().isEmpty() && !_kilitli() && denetci_) {
        // A new line is made only from a name that is not blank: "  Vida  " is added as "Vida". A
        // blank draft, or one open under a lock, falls through, closes without adding anything and
        // still counts as success.
        KalemTaslagi t;
        t.kalemTipi = taslakTipi_;
        t.ad = metin.trimmed();
        t.paraBirimi = _varsayilanPara();
        denetci_->kalemEkle(t);
    }
    // The editor must be closed before _sec takes the focus. Otherwise the focus-out event would
    // find the edit still open and commit it a second time.
    girdiyiKapat();
    uyari_.clear();
    if (ayar.sonra)
        _sec(ayar.sonra->satir, ayar.sonra->sutun);
    else if (ayar.odakIzgaraya)
        setFocus(Qt::OtherFocusReason);
    viewport()->update();
    return true;
}

void TeklifKalemIzgarasi::girdiyiKapat() {
    // The flags fall before anything moves the focus, because eventFilter decides by duzenleniyor_
    // whether to commit. The old value is kept so that a call with nothing open, as _iptal may
    // make, sends no signal.
    const bool acikti = duzenleniyor_;
    duzenleniyor_ = false;
    taslakDuzenleniyor_ = false;
    duzenlenenKalemId_.reset();
    // Hiding moves the focus: the editor must not commit again on its way out.
    const QSignalBlocker b(girdi_);
    // A hidden focused editor hands the focus to the next field of the page, and the page's
    // scroll area scrolls to it: the grid takes it first, so nothing moves under the pointer.
    if (girdi_->hasFocus())
        setFocus(Qt::OtherFocusReason);
    girdi_->hide();
    // With duzenleniyor_ already false this hides the note beside the cell, so a message set after
    // closing shows only in the line under the grid.
    notuYerlestir();
    if (acikti && !kapaniyor_)
        Q_EMIT duzenlemeDegisti();
}

// Opens the selected cell in the way its column needs: a menu for a choice, an immediate flip for
// a checkbox, the editor for text and numbers. ilkMetin is the character that started the edit by
// typing; it takes the place of the old value.
void TeklifKalemIzgarasi::_baslat(std::optional<QString> ilkMetin) {
    const int satir = _satir();
    if (satir < 0 || !_duzenlenebilir(satir, seciliSutun_))
        return;
    const QList<TeklifKalem> l = _kalemler();
    const bool taslak = satir == l.size();
    const std::optional<TeklifKalem> kalem = taslak ? std::nullopt : std::optional(l[satir]);
    switch (tklSutunBilgisi(seciliSutun_).tur) {
    case TklHucreTuru::secim:
        _secimMenusu(taslak ? taslakTipi_ : tklHucreSecimi(seciliSutun_, *kalem));
        return;
    case TklHucreTuru::onay:
        if (kalem) {
            // A checkbox has no editing state: the opposite of the present value is sent at once,
            // and any value other than "1" counts as unticked.
            const QString v = tklHucreSecimi(seciliSutun_, *kalem) == QLatin1String("1")
                                  ? QStringLiteral("0")
                                  : QStringLiteral("1");
            _guncelle(*kalem, tklHucreGovdesi(seciliSutun_, *kalem, v));
        }
        return;
    case TklHucreTuru::metin:
    case TklHucreTuru::sayi: {
        const QString metin = ilkMetin ? *ilkMetin
                              : taslak ? QString()
                                       : tklHucreGirdisi(seciliSutun_, *kalem);
        // The state is set before the editor is placed, because girdiyiYerlestir ignores an editor
        // that is not marked as open.
        duzenleniyor_ = true;
        taslakDuzenleniyor_ = taslak;
        duzenlenenKalemId_ = kalem ? std::optional(kalem->id()) : std::nullopt;
        duzenlenenSutun_ = seciliSutun_;
        uyari_.clear();
        girdi_->setAlignment(tklSutunBilgisi(seciliSutun_).sayiMi ? Qt::AlignRight | Qt::AlignVCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
        girdi_->setText(metin);
        girdi_->setPlaceholderText(taslak ? QStringLiteral("Kalem adı…") : QString());
        // A typed first character must stay. After "5" the cursor stands behind it and the next
        // key gives "52"; if the text were selected, that key would replace the 5. An edit opened
        // without typing selects the old value so that typing does replace it.
        if (ilkMetin)
            girdi_->setCursorPosition(int(metin.size()));
        else
            girdi_->selectAll();
        girdiyiYerlestir();
        girdi_->show();
        girdi_->setFocus(Qt::OtherFocusReason);
        viewport()->update();
        Q_EMIT duzenlemeDegisti();
        return;
    }
    case TklHucreTuru::yok:
        return;
    }
}

void TeklifKalemIzgarasi::_iptal() {
    girdiyiKapat();
    uyari_.clear();
    setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

void TeklifKalemIzgarasi::_girdideYapistir() {
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    const QString metin = s->pano ? s->pano() : QString();
    if (metin.isEmpty())
        return;
    // Several cells are new lines: the editor closes and the paste window takes them.
    if (tklCokHucreliMi(metin)) {
        // The edit is dropped before the paste starts. A window that took the focus from an open
        // editor would make it commit the half-typed text.
        _iptal();
        yapistir(metin);
        return;
    }
    // One cell: its value as a spreadsheet quoted it, without the copied line end.
    const QList<QStringList> tablo = tklTsvAyristir(metin);
    // insert replaces the selected text, or adds at the cursor. If the parser finds no row, the
    // raw text is used without its line breaks, and value(0) gives an empty string for a row
    // without cells.
    girdi_->insert(tablo.isEmpty() ? QString(metin).remove(u'\r').remove(u'\n') : tablo.first().value(0));
}

// Tells where Tab leads, without moving there. In the draft row it goes from the type to the name
// and then has no target; backwards it goes from the name to the type and then up into the lines.
// After the last cell of the last line comes the draft's name, unless the document is locked.
std::optional<TklHucre> TeklifKalemIzgarasi::_tabHedefi(bool geri) const {
    const QList<TeklifKalem> l = _kalemler();
    const int n = int(l.size());
    if (_taslakSecili()) {
        if (!geri)
            return seciliSutun_ == TklSutun::tip ? std::optional(TklHucre{n, TklSutun::ad}) : std::nullopt;
        if (seciliSutun_ == TklSutun::ad)
            return TklHucre{n, TklSutun::tip};
        return tklSonrakiHucre(l, n, TklSutun::sil, true);
    }
    if (std::optional<TklHucre> h = tklSonrakiHucre(l, _satir(), seciliSutun_, geri))
        return h;
    return geri || _kilitli() ? std::nullopt : std::optional(TklHucre{n, TklSutun::ad});
}

// Enter goes down in the same column, and from the last line to the draft's name. In the draft row
// it has no target of its own, since _girdiTusu selects the draft again after a save; with Shift
// it goes up if there are lines.
std::optional<TklHucre> TeklifKalemIzgarasi::_enterHedefi(bool geri) const {
    const QList<TeklifKalem> l = _kalemler();
    const int n = int(l.size());
    if (_taslakSecili())
        return geri && n > 0 ? tklAsagiHucre(l, n, seciliSutun_, true) : std::nullopt;
    if (std::optional<TklHucre> h = tklAsagiHucre(l, _satir(), seciliSutun_, geri))
        return h;
    return geri || _kilitli() ? std::nullopt : std::optional(TklHucre{n, TklSutun::ad});
}

QMenu *TeklifKalemIzgarasi::_secimMenusu(const QString &mevcut) {
    const int satir = _satir();
    const QRect alan = hucreAlani(satir, seciliSutun_);
    // A menu needs a visible cell to hang from, so a cell scrolled out of view opens none.
    if (satir < 0 || !viewport()->rect().intersects(alan))
        return nullptr;
    // popup returns at once and the choice comes later. The column and the line are therefore
    // fixed here, so a selection that changes in the meantime cannot send the choice to another
    // cell.
    const TklSutun sutun = seciliSutun_;
    const std::optional<qint64> kalemId = taslakSatirda_ ? std::nullopt : seciliKalemId_;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto &[kod, etiket] : tklSecenekler(sutun)) {
        QAction *a = menu->addAction(etiket);
        a->setData(kod);
        if (kod == mevcut) {
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
        }
    }
    QPointer<TeklifKalemIzgarasi> ben(this);
    connect(menu, &QMenu::triggered, this, [ben, sutun, kalemId](QAction *a) {
        if (!ben)
            return;
        const QString secim = a->data().toString();
        if (!kalemId) {
            // The draft has no line in the document yet, so its type is only remembered here;
            // _kaydet uses it when the name is entered.
            ben->taslakTipi_ = secim;
        } else {
            // The line may have gone, or the quote locked, while the menu was open.
            for (const TeklifKalem &k : ben->_kalemler())
                if (k.id() == *kalemId && !ben->_kilitli()) {
                    try {
                        ben->_guncelle(k, tklHucreGovdesi(sutun, k, secim));
                    } catch (const TklHucreHatasi &h) {
                        ben->uyari_ = h.mesaj();
                    }
                }
        }
        ben->setFocus(Qt::OtherFocusReason);
        ben->viewport()->update();
    });
    menu->popup(viewport()->mapToGlobal(alan.bottomLeft()));
    return menu;
}

// Handles a key while no editor is open. True means the key is used up, even if it changed
// nothing; false passes it to the base class. Paste and the catalogue come first because they need
// no selected cell.
bool TeklifKalemIzgarasi::_izgaraTusu(QKeyEvent *olay) {
    if (duzenleniyor_)
        return false;
    const int tus = olay->key();
    const Qt::KeyboardModifiers m = olay->modifiers();
    const bool ctrl = m & Qt::ControlModifier;
    const bool shift = m & Qt::ShiftModifier;
    const QList<TeklifKalem> l = _kalemler();
    const int n = int(l.size());
    const int satir = _satir();
    if (ctrl && tus == Qt::Key_V) {
        _panodanYapistir();
        return true;
    }
    // The catalogue, with or without a selected cell.
    if (tus == Qt::Key_Insert && !ctrl && !shift) {
        katalogAc();
        return true;
    }
    if (satir < 0) {
        if (tus == Qt::Key_Down || tus == Qt::Key_Tab || tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // With nothing selected, these keys enter the grid at the first name. In an empty list
            // row 0 is the draft row, so this works there too unless the document is locked.
            if (n > 0 || !_kilitli())
                _sec(0, TklSutun::ad);
            return true;
        }
        return false;
    }
    // The draft row has no entry in the list, so every use of l[satir] below has to be guarded by
    // this flag.
    const bool taslak = satir == n;
    if (ctrl && tus == Qt::Key_C) {
        if (!taslak)
            tklKopyala(this, tklHucreMetni(seciliSutun_, l[satir], _hesap(satir)));
        return true;
    }
    if (ctrl && tus == Qt::Key_Delete) {
        if (!taslak)
            _satirSil(l[satir]);
        return true;
    }
    const QList<TklSutun> &gez = tklGezilenSutunlar();
    // A column outside the walk gives -1, and then neither Left nor Right moves.
    const qsizetype yer = gez.indexOf(seciliSutun_);
    switch (tus) {
    case Qt::Key_Right:
        if (yer >= 0 && yer + 1 < gez.size())
            _sec(satir, gez[yer + 1]);
        return true;
    case Qt::Key_Left:
        if (yer > 0)
            _sec(satir, gez[yer - 1]);
        return true;
    case Qt::Key_Down:
        // With three lines, Down on row 2 goes to row 3, the draft, and changes to the name
        // column. Under a lock _sec turns that back into row 2.
        if (!taslak)
            _sec(satir + 1 >= n ? n : satir + 1, satir + 1 >= n ? TklSutun::ad : seciliSutun_);
        return true;
    case Qt::Key_Up:
        if (satir > 0)
            _sec(satir - 1, seciliSutun_);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (const std::optional<TklHucre> h = _tabHedefi(shift || tus == Qt::Key_Backtab))
            _sec(h->satir, h->sutun);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        _baslat();
        return true;
    case Qt::Key_Escape:
        seciliKalemId_.reset();
        taslakSatirda_ = false;
        viewport()->update();
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: {
        // Only these four columns are emptied by Delete or Backspace, by sending an empty text
        // through the usual check. In other columns the key is left to the base class, so a name
        // cannot be wiped by one key press.
        const bool temizlenir = seciliSutun_ == TklSutun::fiyat || seciliSutun_ == TklSutun::iskonto ||
                                seciliSutun_ == TklSutun::maliyet || seciliSutun_ == TklSutun::kod;
        if (taslak || !_duzenlenebilir(satir, seciliSutun_) || !temizlenir)
            return false;
        try {
            _guncelle(l[satir], tklHucreGovdesi(seciliSutun_, l[satir], QString()));
        } catch (const TklHucreHatasi &h) {
            uyari_ = h.mesaj();
            viewport()->update();
        }
        return true;
    }
    default:
        break;
    }
    const TklHucreTuru tur = tklSutunBilgisi(seciliSutun_).tur;
    if (tus == Qt::Key_Space && (tur == TklHucreTuru::onay || tur == TklHucreTuru::secim)) {
        _baslat();
        return true;
    }
    const QString t = olay->text();
    // Only a single printable character starts an edit: Tab, code 9, fails the test while a space,
    // code 32, passes in text and number cells. Ctrl and Alt combinations stay free for shortcuts.
    if (!ctrl && !(m & Qt::AltModifier) && t.size() == 1 && t[0].unicode() >= 32 &&
        (tur == TklHucreTuru::metin || tur == TklHucreTuru::sayi) && _duzenlenebilir(satir, seciliSutun_)) {
        _baslat(t);
        return true;
    }
    return false;
}

// Handles a key while the editor has the focus. Keys that return true never reach the line edit,
// so Tab does not leave the grid even when the value is refused.
bool TeklifKalemIzgarasi::_girdiTusu(QKeyEvent *olay) {
    const int tus = olay->key();
    const bool shift = olay->modifiers() & Qt::ShiftModifier;
    if (tus == Qt::Key_Escape) {
        _iptal();
        return true;
    }
    if (tus == Qt::Key_Tab || tus == Qt::Key_Backtab) {
        Kaydet a;
        // The target is worked out before the save, from the cell being edited. _kaydet goes there
        // only if the value is accepted.
        a.sonra = _tabHedefi(shift || tus == Qt::Key_Backtab);
        _kaydet(a);
        return true;
    }
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        // Read before the save, because closing the editor resets the flag.
        const bool taslakti = taslakDuzenleniyor_;
        Kaydet a;
        a.sonra = _enterHedefi(shift);
        const bool tamam = _kaydet(a);
        // Ready for the next new line.
        if (tamam && taslakti && !shift)
            QTimer::singleShot(0, this, [this] {
                // By now the list may have grown or the document may be locked, so both are read
                // again. This lets names be entered one after another with Enter alone.
                if (!_kilitli())
                    _sec(int(_kalemler().size()), TklSutun::ad);
            });
        return true;
    }
    if ((olay->modifiers() & Qt::ControlModifier) && tus == Qt::Key_V) {
        // The line edit's own paste would squeeze several copied cells into one value, so the grid
        // decides first.
        _girdideYapistir();
        return true;
    }
    return false;
}

// At least one row is kept so that the text for an empty list has a place, and beyond
// kTklGorunurSatir lines the list scrolls instead of growing.
int TeklifKalemIzgarasi::gorunurSatirSayisi() const {
    return std::min(std::max(int(_kalemler().size()), 1), kTklGorunurSatir);
}

int TeklifKalemIzgarasi::listeYuksekligi() const {
    return gorunurSatirSayisi() * kTklSatirYuksekligi;
}

QSize TeklifKalemIzgarasi::sizeHint() const {
    // The header, the visible rows, the draft row and the notice line, one below the other. Room
    // for the horizontal scroll bar is added even when it is hidden, so its appearance does not
    // change the height.
    const int yukseklik = kTklBaslikYuksekligi + listeYuksekligi() + kTklSatirYuksekligi + kUyariYuksekligi;
    return {kTklTabanGenislik, yukseklik + horizontalScrollBar()->sizeHint().height()};
}

QSize TeklifKalemIzgarasi::minimumSizeHint() const {
    return {200, sizeHint().height()};
}

// Gives a cell's rectangle in viewport coordinates, with both scroll offsets taken off. Rows from
// n on mean the draft row, which sits right under the list and ignores the vertical offset. A cell
// scrolled out of view still gets a rectangle, so callers must clip or test it.
QRect TeklifKalemIzgarasi::hucreAlani(int satir, TklSutun s) const {
    const int g = genislik();
    const int x = tklSutunSolu(s, g) - horizontalScrollBar()->value();
    const int n = int(_kalemler().size());
    const int y = satir >= n
                      ? kTklBaslikYuksekligi + listeYuksekligi()
                      : kTklBaslikYuksekligi + satir * kTklSatirYuksekligi - verticalScrollBar()->value();
    return {x, y, tklSutunGenisligi(s, g), kTklSatirYuksekligi};
}

// The inverse of hucreAlani: a point in the header, beside the columns, in the empty part of the
// list or in the notice line gives no cell, and a point in the draft row gives row n. It does so
// under a lock as well, so callers test the lock themselves.
std::optional<TklHucre> TeklifKalemIzgarasi::noktadakiHucre(const QPoint &p) const {
    const int g = genislik();
    const int x = p.x() + horizontalScrollBar()->value();
    std::optional<TklSutun> sutun;
    for (int i = 0; i < kTklSutunSayisi; ++i) {
        const int sol = tklSutunSolu(TklSutun(i), g);
        if (x >= sol && x < sol + tklSutunGenisligi(TklSutun(i), g))
            sutun = TklSutun(i);
    }
    if (!sutun || p.y() < kTklBaslikYuksekligi)
        return std::nullopt;
    const int n = int(_kalemler().size());
    if (p.y() < kTklBaslikYuksekligi + listeYuksekligi()) {
        // The header is taken off and the scroll offset added before dividing. If rows were 40
        // high, a point 15 below the header with a scroll of 80 would give 95 / 40, which is row
        // 2.
        const int satir = (p.y() - kTklBaslikYuksekligi + verticalScrollBar()->value()) / kTklSatirYuksekligi;
        return satir < n ? std::optional(TklHucre{satir, *sutun}) : std::nullopt;
    }
    if (p.y() < kTklBaslikYuksekligi + listeYuksekligi() + kTklSatirYuksekligi)
        return TklHucre{n, *sutun};
    return std::nullopt;
}

void TeklifKalemIzgarasi::kaydirmalariAyarla() {
    const int n = int(_kalemler().size());
    QScrollBar *dik = verticalScrollBar();
    // The range is the part of the rows that does not fit. With four lines more than are shown it
    // is four row heights; with none over it is zero and the bar hides.
    dik->setRange(0, std::max(0, n * kTklSatirYuksekligi - listeYuksekligi()));
    dik->setPageStep(listeYuksekligi());
    dik->setSingleStep(kTklSatirYuksekligi);
    QScrollBar *yatay = horizontalScrollBar();
    yatay->setRange(0, std::max(0, genislik() - viewport()->width()));
    yatay->setPageStep(viewport()->width());
    yatay->setSingleStep(40);
    // This may cause a resizeEvent that comes back here. It settles because the height depends on
    // the number of lines and the scroll bar, not on the present size.
    setFixedHeight(sizeHint().height());
}

void TeklifKalemIzgarasi::girdiyiYerlestir() {
    if (duzenleniyor_) {
        const int satir = taslakDuzenleniyor_ ? int(_kalemler().size()) : _satir();
        // The margin of 6 keeps the selection frame, which is painted beneath the editor, visible
        // around it.
        girdi_->setGeometry(hucreAlani(satir, duzenlenenSutun_).adjusted(6, 6, -6, -6));
    }
    notuYerlestir();
}

void TeklifKalemIzgarasi::notuYerlestir() {
    // Only an open cell whose value was refused has a note: the line under the grid says the rest.
    if (!duzenleniyor_ || uyari_.isEmpty()) {
        not_->goster({}, {});
        return;
    }
    const int satir = taslakDuzenleniyor_ ? int(_kalemler().size()) : _satir();
    not_->goster(uyari_, hucreAlani(satir, duzenlenenSutun_));
}

// Runs whenever the controller reports a change. An open edit survives and is moved to its cell's
// new place, unless the document has become locked; then the text is dropped with a message, which
// is set after closing so that it belongs to the line under the grid.
void TeklifKalemIzgarasi::degisti() {
    if (kapaniyor_)
        return;
    if (duzenleniyor_ && _kilitli()) {
        girdiyiKapat();
        uyari_ = QStringLiteral("Belge salt-okunur oldu; değişiklik uygulanmadı.");
    }
    kaydirmalariAyarla();
    girdiyiYerlestir();
    viewport()->update();
}

// The header, the draft row and the notice do not move with the rows, so shifting the old pixels
// would be wrong; everything is painted again and the editor follows its cell.
void TeklifKalemIzgarasi::scrollContentsBy(int, int) {
    girdiyiYerlestir();
    viewport()->update();
}

void TeklifKalemIzgarasi::resizeEvent(QResizeEvent *olay) {
    QAbstractScrollArea::resizeEvent(olay);
    kaydirmalariAyarla();
    girdiyiYerlestir();
}

bool TeklifKalemIzgarasi::event(QEvent *olay) {
    // Tab belongs to the grid's own walk, not to the focus chain.
    if (olay->type() == QEvent::KeyPress) {
        // QWidget::event uses Tab to change the focus before keyPressEvent is called, so the key
        // has to be taken here. While an editor is open _izgaraTusu refuses it.
        auto *k = static_cast<QKeyEvent *>(olay);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && _izgaraTusu(k))
            return true;
    }
    return QAbstractScrollArea::event(olay);
}

void TeklifKalemIzgarasi::keyPressEvent(QKeyEvent *olay) {
    if (_izgaraTusu(olay))
        olay->accept();
    else
        QAbstractScrollArea::keyPressEvent(olay);
}

bool TeklifKalemIzgarasi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == girdi_) {
        if (olay->type() == QEvent::KeyPress && _girdiTusu(static_cast<QKeyEvent *>(olay)))
            return true;
        if (olay->type() == QEvent::FocusOut && duzenleniyor_ && !kapaniyor_) {
            // Losing the focus saves the edit. The user is already elsewhere, so the focus is not
            // pulled back, and a refused value is undone instead of leaving an editor open without
            // the focus.
            Kaydet a;
            a.odakIzgaraya = false;
            a.gecersizseIptal = true;
            _kaydet(a);
        }
    }
    return QAbstractScrollArea::eventFilter(nesne, olay);
}

void TeklifKalemIzgarasi::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::RightButton) {
        // The picture's right click: remove it, or back to the automatic one after a removal.
        const std::optional<TeklifKalem> k = gorselHucresindeki(olay->position().toPoint());
        if (k && !_kilitli() && (!k->gorselUrl().isEmpty() || k->gorselKaldirildi()))
            _gorselSagTik(*k, !k->gorselUrl().isEmpty());
        return;
    }
    if (olay->button() != Qt::LeftButton)
        return;
    if (const std::optional<TeklifKalem> k = gorselHucresindeki(olay->position().toPoint())) {
        if (!_kilitli())
            _gorselSec(*k);
        return;
    }
    const std::optional<TklHucre> h = noktadakiHucre(olay->position().toPoint());
    if (!h)
        return;
    const QList<TeklifKalem> l = _kalemler();
    const int n = int(l.size());
    if (h->sutun == TklSutun::tasi) {
        if (h->satir < n && !_kilitli()) {
            // The target starts as the row itself, so a press and release without a move changes
            // nothing.
            suruklenen_ = surukHedef_ = h->satir;
            surukY_ = olay->position().toPoint().y();
            viewport()->setCursor(Qt::ClosedHandCursor);
        }
        return;
    }
    if (h->sutun == TklSutun::sil && h->satir < n) {
        _satirSil(l[h->satir]);
        return;
    }
    // In the draft row these two columns have nothing to act on, and they must not select a cell.
    if (h->sutun == TklSutun::gorsel || h->sutun == TklSutun::sil)
        return;
    if (h->satir == n) {
        if (duzenleniyor_) {
            Kaydet a;
            a.odakIzgaraya = false;
            a.gecersizseIptal = true;
            _kaydet(a);
        }
        // The draft row only takes the selection here; typing on it starts the new line.
        if (!_kilitli())
            _sec(n, h->sutun == TklSutun::tip ? TklSutun::tip : TklSutun::ad);
        return;
    }
    // The id is kept because the save below can change the list and with it the row numbers.
    const qint64 id = l[h->satir].id();
    // The second press must hit the same line and column in time: 250 ms apart opens the cell, 450
    // ms apart only selects it again. The timer restarts after the test, so each press is measured
    // from the one before.
    const bool cift = sonHucre_ && sonHucre_->first == id && sonHucre_->second == h->sutun &&
                      sonDokunus_.isValid() && sonDokunus_.elapsed() < kCiftTiklama;
    sonDokunus_.start();
    sonHucre_ = std::pair(id, h->sutun);
    const bool secili = !taslakSatirda_ && seciliKalemId_ == id && seciliSutun_ == h->sutun;
    // A press on the open cell around its editor, or the double click's second event after the
    // press that opened it, leaves the editor as it is: selecting the cell again would take the
    // focus from it, close it and lose its selection, so typing would no longer replace the value.
    if (duzenleniyor_ && secili && !taslakDuzenleniyor_ && duzenlenenKalemId_ == id) {
        girdi_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (duzenleniyor_ && !secili) {
        Kaydet a;
        a.odakIzgaraya = false;
        a.gecersizseIptal = true;
        _kaydet(a);
    }
    // The save may have changed the list, so the row is found again from the id, and the press
    // ends here if the line has gone.
    int satir = -1;
    const QList<TeklifKalem> simdi = _kalemler();
    for (int i = 0; i < simdi.size(); ++i)
        if (simdi[i].id() == id)
            satir = i;
    if (satir < 0)
        return;
    _sec(satir, h->sutun);
    // A checkbox flips on the first press; other cells are only selected by it and open on the
    // second.
    if (tklSutunBilgisi(h->sutun).tur == TklHucreTuru::onay) {
        if (_duzenlenebilir(satir, h->sutun))
            _baslat();
    } else if (cift && !duzenleniyor_) {
        _baslat();
    }
}

void TeklifKalemIzgarasi::mouseMoveEvent(QMouseEvent *olay) {
    if (suruklenen_ < 0) {
        const bool el = !_kilitli() && gorselHucresindeki(olay->position().toPoint()).has_value();
        // The cursor is touched only when its shape has to change, not on each mouse move.
        if (el != (viewport()->cursor().shape() == Qt::PointingHandCursor)) {
            if (el)
                viewport()->setCursor(Qt::PointingHandCursor);
            else
                viewport()->unsetCursor();
        }
        return;
    }
    const int n = int(_kalemler().size());
    surukY_ = olay->position().toPoint().y();
    const int y = surukY_ - kTklBaslikYuksekligi + verticalScrollBar()->value();
    // The target stays on an existing row even when the pointer leaves the list: above it the
    // result is 0, below it the last line.
    surukHedef_ = std::clamp(y / kTklSatirYuksekligi, 0, std::max(0, n - 1));
    viewport()->update();
}

void TeklifKalemIzgarasi::mouseReleaseEvent(QMouseEvent *) {
    if (suruklenen_ < 0)
        return;
    // The drag state is reset before sirala is called, so a repaint caused by the new order no
    // longer draws a lifted row. A document that became locked during the drag keeps its order.
    const int nereden = suruklenen_, nereye = surukHedef_;
    suruklenen_ = surukHedef_ = -1;
    viewport()->unsetCursor();
    viewport()->update();
    if (nereden != nereye && denetci_ && !_kilitli())
        denetci_->sirala(nereden, nereye);
}

bool TeklifKalemIzgarasi::viewportEvent(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        auto *y = static_cast<QHelpEvent *>(olay);
        const std::optional<TklHucre> h = noktadakiHucre(y->pos());
        const QString metin = h ? ipucu(h->satir, h->sutun) : QString();
        if (metin.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(y->globalPos(), duzIpucu(metin), viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(olay);
}

QString TeklifKalemIzgarasi::ipucu(int satir, TklSutun s) const {
    const QList<TeklifKalem> l = _kalemler();
    // The draft row has no tip, and this test also protects the access to the list below.
    if (satir < 0 || satir >= l.size())
        return {};
    const TeklifKalem &k = l[satir];
    const bool tutarsiz = tklTutarsizTip(k.kalemTipi());
    switch (s) {
    case TklSutun::ad: {
        QString t = tklHucreMetni(TklSutun::ad, k, std::nullopt);
        if (!k.aciklama().isEmpty())
            t += QLatin1Char('\n') + k.aciklama();
        return t;
    }
    case TklSutun::fiyat:
        if (!k.fiyatEksik())
            return {};
        // A price can be missing in two ways: with a cost on record the tip names that cost and
        // asks for the price, otherwise it only says that the unit price is zero.
        return k.alisFiyati() > 0
                   ? QStringLiteral("Satış fiyatı girilmedi (maliyet %1). Çift tıklayıp girin.")
                         .arg(tklPara(k.alisFiyati(), k.paraBirimi()))
                   : QStringLiteral("Birim fiyat sıfır.");
    case TklSutun::kar:
        return tklKarYuzdesi(k, _hesap(satir))
                   ? QStringLiteral("Sunucu satır neti ile alış maliyeti karşılaştırması")
                   : QString();
    case TklSutun::tutar: {
        const std::optional<TeklifSatirHesap> h = _hesap(satir);
        if (tutarsiz)
            return {};
        // This must come before h is read. While the server is working the old amounts are hidden
        // instead of being shown as if they were current.
        if (!h || denetci_->hesaplaniyor() || denetci_->isleniyor(k.id()))
            return QStringLiteral("Sunucu hesaplıyor");
        const QString para = h->para.isEmpty() ? k.paraBirimi() : h->para;
        QStringList t{QStringLiteral("Brüt: ") + tklPara(h->brut, para)};
        if (h->iskonto != 0)
            t << QStringLiteral("İskonto: ") + tklPara(h->iskonto, para);
        t << QStringLiteral("Net: ") + tklPara(h->net, para);
        // Turkish writes the percent sign in front. In "%%1" the first sign stays and only "%1" is
        // replaced, so a rate written as "20" reads "%20".
        t << QStringLiteral("KDV (%%1): %2").arg(tklSayiKisa(h->kdvOrani), tklPara(h->kdv, para));
        if (h->tekrarNet > 0) {
            // The period's own code serves as the label until a matching option is found, so an
            // unknown period still shows something.
            QString etiket = h->periyot;
            for (const auto &[kod, e] : tklSecenekler(TklSutun::periyot))
                if (kod == tklPeriyotNormal(h->periyot))
                    etiket = e;
            t << etiket + QStringLiteral(" tekrar: ") + tklPara(h->tekrarNet, para);
        }
        if (!h->dahil)
            t << QStringLiteral("Seçilmemiş opsiyon — toplama dahil değil");
        return t.join(QLatin1Char('\n'));
    }
    case TklSutun::sil:
        return denetci_->isleniyor(k.id()) ? QStringLiteral("Kaydediliyor") : QString();
    case TklSutun::gorsel:
        return gorselIpucu(k);
    default:
        return {};
    }
}

// Paints one line with its top at y. The caller passes y, so the same code serves a row in its
// place and the lifted row under the pointer.
void TeklifKalemIzgarasi::satirCiz(QPainter &p, int satir, const TeklifKalem &k, int y) const {
    const int g = genislik();
    const int dx = horizontalScrollBar()->value();
    const bool kilitli = _kilitli();
    const QString tip = k.kalemTipi();
    const bool tutarsiz = tklTutarsizTip(tip);
    // A heading row is grey even if it is also marked optional, because it is tested first.
    const QRgb zemin = tip == QLatin1String("baslik") ? P::gri50 : (k.opsiyonel() ? P::amber50 : P::beyaz);
    p.fillRect(QRect(-dx, y, g, kTklSatirYuksekligi), renk(zemin));
    const std::optional<TeklifSatirHesap> hesap = _hesap(satir);
    const bool mesgul = denetci_ && denetci_->isleniyor(k.id());
    for (int i = 0; i < kTklSutunSayisi; ++i) {
        const TklSutun s = TklSutun(i);
        const TklSutunBilgisi &b = tklSutunBilgisi(s);
        const QRect a(tklSutunSolu(s, g) - dx, y, tklSutunGenisligi(s, g), kTklSatirYuksekligi);
        if (a.right() < 0 || a.left() > viewport()->width())
            continue;
        // A translucent veil marks the cells that cannot be edited; the row's own colour still
        // shows through. Columns that are never edited and lines without amounts get none.
        if (b.tur != TklHucreTuru::yok && !tutarsiz && (kilitli || !tklDuzenlenir(s, k))) {
            QColor t = renk(P::gri50);
            t.setAlpha(150);
            p.fillRect(a, t);
        }
        DpxHucre h;
        const QString metin = tklHucreMetni(s, k, hesap);
        switch (s) {
        case TklSutun::tasi:
            if (!kilitli)
                h = DpxHucre::parca(DpxParca::simge(Ikon{0xf58e}, renk(P::gri400), 12));
            break;
        case TklSutun::ad: {
            DpxHucreSatiri parcalar;
            const QString ad = metin.isEmpty() ? QStringLiteral("—") : metin;
            if (tip == QLatin1String("baslik"))
                parcalar << yazi(ad, P::gri900, QFont::ExtraBold, 13);
            else if (tip == QLatin1String("metin"))
                parcalar << yazi(ad, P::gri500, QFont::Normal);
            else
                parcalar << yazi(ad, P::gri700, QFont::DemiBold, 12.6);
            if (k.opsiyonel() && !tutarsiz)
                parcalar << yazi(QStringLiteral("Ops."), P::amber600, QFont::DemiBold, 11);
            if (k.urunKaynak() == QLatin1String("stok"))
                parcalar << yazi(QStringLiteral("Stok"), P::camgobegi700, QFont::DemiBold, 11);
            h = DpxHucre::satirlar({parcalar});
            break;
        }
        case TklSutun::fiyat:
            if (k.fiyatEksik())
                h = DpxHucre::satirlar({{DpxParca::simge(Ikon{0xf071}, renk(P::amber600), 11),
                                         yazi(QStringLiteral("Fiyat?"), P::amber600, QFont::DemiBold)}});
            else
                h = DpxHucre::parca(yazi(metin, P::gri700, QFont::DemiBold));
            break;
        case TklSutun::opsiyonel:
        case TklSutun::vergiDahil:
            if (!tutarsiz)
                h = DpxHucre::parca(kutu(tklHucreSecimi(s, k) == QLatin1String("1"), !kilitli));
            break;
        case TklSutun::kar: {
            const std::optional<double> kar = tklKarYuzdesi(k, hesap);
            // The colour follows the margin: -2 is red, 8 is amber, and exactly 10 is already
            // green. Without a margin the cell stays empty.
            if (kar)
                h = DpxHucre::parca(yazi(
                    metin, *kar < 0 ? P::kirmizi600 : (*kar < 10 ? P::amber600 : P::yesil700), QFont::Bold));
            break;
        }
        case TklSutun::tutar:
            if (tutarsiz)
                break;
            // A calculation that is missing or on its way shows dots, so an outdated total is
            // never presented as the result. The test also guards hesap, which is read in the
            // other branch.
            if (!hesap || mesgul || (denetci_ && denetci_->hesaplaniyor()))
                h = DpxHucre::parca(yazi(QStringLiteral("…"), P::gri400));
            else
                h = DpxHucre::parca(yazi(metin, hesap->dahil ? P::gri900 : P::gri400, QFont::Bold));
            break;
        case TklSutun::maliyet:
            h = DpxHucre::parca(yazi(metin, P::gri500));
            break;
        case TklSutun::sil:
            if (mesgul)
                h = DpxHucre::parca(yazi(QStringLiteral("…"), P::gri400, QFont::Bold));
            break;
        case TklSutun::gorsel:
            // The picture is painted directly and h stays empty, so the common text drawing below
            // is skipped for this column.
            _gorselHucresi(p, a, k);
            break;
        default:
            h = DpxHucre(metin);
            break;
        }
        if (!h.bos()) {
            DpxHucreCizici::Durum d;
            d.sagaYasli = b.sayiMi;
            p.save();
            // The clip is intersected with the current one. Replacing it would let a half-scrolled
            // row write over the draft row.
            p.setClipRect(a, Qt::IntersectClip);
            const QRectF ic(a.left(),
                            a.top() + (kTklSatirYuksekligi - cizici_->yukseklik(h, a.width(), false)) / 2,
                            a.width(), cizici_->yukseklik(h, a.width(), false));
            cizici_->ciz(p, ic, h, d);
            p.restore();
        }
        p.setPen(renk(P::gri100));
        p.drawLine(a.topRight(), a.bottomRight());
    }
    p.setPen(renk(P::gri200));
    p.drawLine(QPoint(-dx, y + kTklSatirYuksekligi - 1), QPoint(g - dx, y + kTklSatirYuksekligi - 1));
}

// The order of painting matters: rows first, then the draft row, the selection frame, the header
// and the notice, each over what came before. The open editor is a child widget and lies above all
// of it.
void TeklifKalemIzgarasi::paintEvent(QPaintEvent *) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), renk(P::beyaz));
    const int g = genislik();
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const QList<TeklifKalem> l = _kalemler();
    const int n = int(l.size());
    const int liste = listeYuksekligi();

    // The list, clipped to its band under the header.
    p.save();
    p.setClipRect(QRect(0, kTklBaslikYuksekligi, viewport()->width(), liste));
    if (n == 0) {
        DpxYaziStili s;
        s.renk = renk(P::gri500);
        const DpxHucre h =
            DpxHucre::metin(_kilitli() ? QStringLiteral("Belgede kalem yok.")
                                       : QStringLiteral("Henüz kalem yok — aşağıdaki satıra yazın ya da "
                                                        "Excel'den yapıştırın (Ctrl+V)."),
                            s);
        const QRectF a(16, kTklBaslikYuksekligi + 11, std::max(200, viewport()->width() - 32), 20);
        cizici_->ciz(p, a, h, {});
    }
    // Only rows that touch the visible band are drawn, including those cut off at its edges. The
    // dragged row is left out here and drawn last, over the others.
    const int ilk = dy / kTklSatirYuksekligi;
    const int son = std::min(n - 1, (dy + liste) / kTklSatirYuksekligi);
    for (int i = std::max(0, ilk); i <= son; ++i)
        if (i != suruklenen_)
            satirCiz(p, i, l[i], kTklBaslikYuksekligi + i * kTklSatirYuksekligi - dy);
    // The upper bound matters because the list can become shorter during a drag.
    if (suruklenen_ >= 0 && suruklenen_ < n) {
        // The dragged row, lifted, under the pointer; a line where it would land.
        const int hedefY = kTklBaslikYuksekligi + surukHedef_ * kTklSatirYuksekligi - dy;
        p.fillRect(QRect(-dx, hedefY, g, 2), renk(P::mavi600));
        // The lifted row is centred on the pointer but kept inside the band, so it covers neither
        // the header nor the draft row.
        const int y = std::clamp(surukY_ - kTklSatirYuksekligi / 2, kTklBaslikYuksekligi,
                                 kTklBaslikYuksekligi + liste - kTklSatirYuksekligi);
        QColor golge = renk(P::gri900);
        golge.setAlpha(40);
        p.fillRect(QRect(-dx, y + 3, g, kTklSatirYuksekligi), golge);
        satirCiz(p, suruklenen_, l[suruklenen_], y);
    }
    p.restore();

    // The draft row: a "+", the new line's type and the hint, or the editor over the name.
    const int taslakY = kTklBaslikYuksekligi + liste;
    // A locked document has no draft row, but its space stays reserved and blank, so the height
    // does not change with the lock.
    if (!_kilitli()) {
        p.fillRect(QRect(-dx, taslakY, g, kTklSatirYuksekligi), renk(P::mavi50));
        p.setPen(renk(P::gri200));
        p.drawLine(QPoint(-dx, taslakY + kTklSatirYuksekligi - 1),
                   QPoint(g - dx, taslakY + kTklSatirYuksekligi - 1));
        QFont tf = font();
        tf.setPixelSize(13);
        p.setFont(tf);
        // The plus sign is centred over the combined width of the handle and picture columns,
        // which have no use of their own in the draft row.
        const QRect bas(tklSutunSolu(TklSutun::tasi, g) - dx, taslakY,
                        tklSutunGenisligi(TklSutun::tasi, g) + tklSutunGenisligi(TklSutun::gorsel, g),
                        kTklSatirYuksekligi);
        p.setPen(renk(P::mavi600));
        p.drawText(bas, Qt::AlignCenter, QStringLiteral("+"));
        const QRect tip = hucreAlani(n, TklSutun::tip).adjusted(8, 0, -8, 0);
        p.setPen(renk(P::gri700));
        p.drawText(tip, Qt::AlignLeft | Qt::AlignVCenter,
                   tklKalemTipEtiketi(taslakTipi_) + QStringLiteral(" ▾"));
        if (!(duzenleniyor_ && taslakDuzenleniyor_)) {
            const QRect ad = hucreAlani(n, TklSutun::ad).adjusted(8, 0, -8, 0);
            p.setPen(renk(P::gri400));
            p.drawText(ad, Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(QStringLiteral("Yeni satır — yazın, Enter · Ctrl+V: Excel"),
                                                  Qt::ElideRight, ad.width()));
        }
    }

    // The selected cell's frame.
    const int satir = _satir();
    if (satir >= 0) {
        const QRect a = hucreAlani(satir, seciliSutun_);
        p.save();
        // The frame gets the clip of its own band: a selected row that is partly scrolled away
        // must not draw its frame over the draft row.
        p.setClipRect(satir < n
                          ? QRect(0, kTklBaslikYuksekligi, viewport()->width(), liste)
                          : QRect(0, kTklBaslikYuksekligi + liste, viewport()->width(), kTklSatirYuksekligi));
        p.setPen(QPen(renk(P::mavi600), 1.5));
        p.setBrush(Qt::NoBrush);
        // Half of the 1.5 wide pen, 0.75, is taken off each side so that the whole line falls
        // inside the cell.
        p.drawRect(QRectF(a).adjusted(0.75, 0.75, -0.75, -0.75));
        p.restore();
    }

    // The header, over everything that scrolled under it.
    p.fillRect(QRect(0, 0, viewport()->width(), kTklBaslikYuksekligi), renk(P::gri50));
    QFont f = font();
    f.setPixelSize(11);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    p.setPen(renk(P::gri500));
    for (int i = 0; i < kTklSutunSayisi; ++i) {
        const TklSutun s = TklSutun(i);
        // The header moves sideways with dx like the rows but has no vertical offset, so the
        // titles stay above their columns while the list scrolls.
        const QRect a(tklSutunSolu(s, g) - dx, 0, tklSutunGenisligi(s, g), kTklBaslikYuksekligi);
        const QRect ic = a.adjusted(6, 0, -6, 0);
        const int hiza = (tklSutunBilgisi(s).sayiMi ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        p.drawText(ic, hiza, p.fontMetrics().elidedText(baslikMetni(s), Qt::ElideRight, ic.width()));
    }
    p.setPen(renk(P::gri200));
    p.drawLine(0, kTklBaslikYuksekligi - 1, viewport()->width(), kTklBaslikYuksekligi - 1);

    // The notice line, in the place kept for it.
    if (!uyari_.isEmpty()) {
        f.setWeight(QFont::Medium);
        f.setPixelSize(12);
        // The font is set before the text is shortened, because p.fontMetrics() measures with the
        // painter's current font.
        p.setFont(f);
        p.setPen(renk(P::kirmizi600));
        const QRect a(8, taslakY + kTklSatirYuksekligi, viewport()->width() - 16, kUyariYuksekligi);
        p.drawText(a, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(uyari_, Qt::ElideRight, a.width()));
    }
}

} // namespace tarvix
