-- A club's own XMPP server for Canasta, for Prosody (Debian package "prosody").
-- Merge it into /etc/prosody/prosody.cfg.lua: the global options with the
-- others at the top (before any VirtualHost line), the VirtualHost and the
-- Component at the end. Replace cards.example.org by the server's domain
-- name (DNS pointing at it), put its certificate where Prosody finds it
-- ("prosodyctl --root cert import /etc/letsencrypt/live"), then restart
-- Prosody. Players sign in as name@cards.example.org.

-- The program insists on encryption with a certificate a known authority
-- signed (Let's Encrypt will do); a self-signed one is refused.
c2s_require_encryption = true
s2s_secure_auth = true

modules_enabled = {
  "roster";     -- contacts
  "saslauth";   -- sign-in
  "tls";        -- encryption
  "disco";      -- the program finds the lobby and who can play
  "register";   -- members create their account from the program
  "ping";
}
-- The program's "Create account" (in-band registration). Turn it off once
-- every member has an account, or limit it:
allow_registration = true
min_seconds_between_registrations = 60

VirtualHost "cards.example.org"

-- The lobby: the program joins the room "canasta" on the conference service
-- it finds on the account's server, shows who is free or playing there and
-- invites from it. Members' addresses are shown to one another, so that an
-- invitation from the lobby goes straight to the player.
Component "conference.cards.example.org" "muc"
  muc_room_default_public_jids = true
  muc_room_default_persistent = true
  restrict_room_creation = false
