#pragma once

class QWidget;

namespace tarvix {

class Kapsayici;

// A session's container over the process's one, for whoever is signed in now: it holds their
// identity (OturumKimligi, none when the session has no user) and the per-session services the
// modules register; everything of the user's that a shell built on it asks for is made in it.
// The caller hands it to that shell with oturumuKabugaBagla.
Kapsayici *oturumKapsayicisiKur(Kapsayici &surec);

// The session's container goes with the shell built on it, once every widget of the shell is
// gone (screens reach their services while they go). A sign-out or another user drops the shell,
// and with it everything of the session: the next user finds none of it.
void oturumuKabugaBagla(QWidget *kabuk, Kapsayici *oturum);

} // namespace tarvix
